#include "resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initTobbleResources()
{
    Q_INIT_RESOURCE(tobble_resources);
    Q_INIT_RESOURCE(tobble_decoded_art);
}

void tobbleInitResources()
{
    // The resources also register themselves when the program starts; this
    // explicit call guards against a linker that drops them from a static link.
    initTobbleResources();
}
