// Whole sections of the profile: what a numbered list of sections needs to be
// read, renumbered and written with the lines it carries.
#include "core/settings/IniDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillet {
namespace {

// Names match without regard to case, so "A" gathers the lines of [A] and of [a], comments and
// blank lines included, and "C" gives its last line without adding a line end. A section that is
// not there reads as empty text, just like one without lines; HasSection is what tells the two
// apart.
TEST(IniSections, ASectionsLinesAreEverythingAfterItsHeader) {
    const IniDocument doc("; top\r\n[A]\r\nx=1\r\n; note\r\n\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n[C]\r\nlast");
    EXPECT_EQ(doc.SectionLines("A"), "x=1\r\n; note\r\n\r\nz=3\r\n") << "both of that name, in file order";
    EXPECT_EQ(doc.SectionLines("B"), "y=2\r\n");
    EXPECT_EQ(doc.SectionLines("C"), "last");
    EXPECT_EQ(doc.SectionLines("D"), "");
    EXPECT_TRUE(doc.HasSection("a"));
    EXPECT_TRUE(doc.HasSection("C"));
    EXPECT_FALSE(doc.HasSection("D"));
    EXPECT_FALSE(doc.HasSection("top"));
    EXPECT_TRUE(IniDocument("[Empty]").HasSection("Empty"));
}

// The whole document is compared byte for byte, so a change that disturbs a neighbour's line end
// fails too.
TEST(IniSections, ReplacedRemovedAndRenamedSectionsLeaveEveryOtherLine) {
    struct Case {
        const char* what;
        const char* before;
        std::function<void(IniDocument&)> change;
        const char* after;
    };
    // The rows keep pointers into this string, so it has to outlive them. Its last line has no
    // line end on purpose: appending [C] must first finish y=2, or the new header would run on
    // behind it.
    const std::string same = "[A]\r\nx=1\r\n\r\n[B]\r\ny=2";
    // The blank line before [B] belongs to the lines of [A], so replacing them with q=9 drops it.
    // A line end is supplied where a header would otherwise stick to the text before it. Replacing
    // merges sections of one name, while renaming keeps both in place and gives each the new
    // spelling.
    const Case cases[] = {
        {"its own lines again", same.c_str(), [](IniDocument& d) { d.ReplaceSection("A", "x=1\r\n\r\n"); },
         same.c_str()},
        {"other lines", same.c_str(), [](IniDocument& d) { d.ReplaceSection("a", "q=9\r\n"); },
         "[A]\r\nq=9\r\n[B]\r\ny=2"},
        {"lines without a last line end, in the middle", same.c_str(),
         [](IniDocument& d) { d.ReplaceSection("A", "q=9"); }, "[A]\r\nq=9\r\n[B]\r\ny=2"},
        {"no lines", same.c_str(), [](IniDocument& d) { d.ReplaceSection("A", ""); }, "[A]\r\n[B]\r\ny=2"},
        {"the last section, its header without a line end", "[A]\r\nx=1\r\n[B]",
         [](IniDocument& d) { d.ReplaceSection("B", "y=2\r\n"); }, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"a new section after a last line without a line end", same.c_str(),
         [](IniDocument& d) { d.ReplaceSection("C", "c=1\r\n"); }, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n[C]\r\nc=1\r\n"},
        {"a section that appears twice becomes one, in the first place",
         "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\n[C]\r\n", [](IniDocument& d) { d.ReplaceSection("A", "q=9\r\n"); },
         "[A]\r\nq=9\r\n[B]\r\ny=2\r\n[C]\r\n"},
        {"removed, both of its name", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\n",
         [](IniDocument& d) { d.RemoveSection("A"); }, "[B]\r\ny=2\r\n"},
        {"removed at the end", "; top\r\n[A]\r\nx=1", [](IniDocument& d) { d.RemoveSection("A"); }, "; top\r\n"},
        {"removed when not there", same.c_str(), [](IniDocument& d) { d.RemoveSection("Z"); }, same.c_str()},
        {"renamed, its lines where they were", "[Alarm3]\r\nx=1\r\n[B]\r\n[alarm3]\r\n",
         [](IniDocument& d) { d.RenameSection("ALARM3", "Alarm5"); }, "[Alarm5]\r\nx=1\r\n[B]\r\n[Alarm5]\r\n"},
        {"renamed when not there", same.c_str(), [](IniDocument& d) { d.RenameSection("Z", "Y"); }, same.c_str()},
    };
    for (const Case& c : cases) {
        // The change edits the document in place, so each row starts from a fresh one.
        IniDocument doc(c.before);
        c.change(doc);
        EXPECT_EQ(doc.Bytes(), c.after) << c.what;
    }
}

}  // namespace
}  // namespace quillet
