// Looking up the picture dialog's layout rows.
#include "picturedialog/Form2Layout.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace tobble::form2 {

QString objectName(const ControlPlace& place)
{
    const QString name = QString::fromLatin1(place.name);
    if (place.index < 0)
        return name;
    return QStringLiteral("%1(%2)").arg(name).arg(place.index);
}

const ControlPlace& place(const char* name, int index)
{
    for (const ControlPlace& row : kLayout)
        if (std::strcmp(row.name, name) == 0 && row.index == index)
            return row;
    throw std::out_of_range(std::string("no control ") + name + " in the picture dialog");
}

}  // namespace tobble::form2
