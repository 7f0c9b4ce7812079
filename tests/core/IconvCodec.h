// Code page 932 through iconv, for the native tests of quillet_core.
#pragma once

#include "core/platform/Platform.h"

namespace quillet {

class IconvCodec final : public ProfileCodec {
public:
    std::string ToUtf8(std::string_view profileBytes) const override;
    std::string FromUtf8(std::string_view utf8) const override;
};

}  // namespace quillet
