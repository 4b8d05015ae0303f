#include "pictures.h"

// XPM is C source: compiled in, the pictures load without the image-format
// plugin lookup that reading them from a file or a resource sets off, which
// costs start-up time and several megabytes.
#include "circuit.xpm"
#include "hand.xpm"

namespace pictures {

QImage circuit()
{
    return QImage(circuit_xpm);
}

QImage hand()
{
    return QImage(hand_xpm);
}

} // namespace pictures
