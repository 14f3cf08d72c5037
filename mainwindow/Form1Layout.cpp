// Looking up a control's place by name.
#include "mainwindow/Form1Layout.h"

#include <cstring>
#include <stdexcept>

namespace tobble::form1 {

const ControlPlace& place(const char* name)
{
    for (const ControlPlace& p : kLayout)
        if (std::strcmp(p.name, name) == 0)
            return p;
    if (std::strcmp(kPicture3.name, name) == 0)
        return kPicture3;
    throw std::invalid_argument(name);
}

}  // namespace tobble::form1
