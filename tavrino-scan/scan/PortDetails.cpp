#include "scan/PortDetails.h"

namespace scan {

void PortDetails::Clear() {
    for (KeptText* text :
         {&driverKey, &dll, &prefix, &friendlyName, &unimodemFriendlyName, &address}) {
        text->Forget();
    }
    index.reset();
    channel.reset();
    listed = 1;
}

} // namespace scan
