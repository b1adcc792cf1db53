#include "scan/PortDetails.h"

namespace scan {

void PortDetails::Clear() {
    for (KeptText* text :
         {&driverKey, &dll, &prefix, &friendlyName, &unimodemFriendlyName, &address, &sameNameAs}) {
        text->Forget();
    }
    index.reset();
    channel.reset();
}

} // namespace scan
