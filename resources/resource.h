// Resource ids shared by Quillet.rc and the program code.
#ifndef QUILLET_RESOURCE_H
#define QUILLET_RESOURCE_H

#define IDI_QUILLET 1  // main window and program icon

#endif  // QUILLET_RESOURCE_H
