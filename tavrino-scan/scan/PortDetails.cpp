#include "scan/PortDetails.h"

namespace scan {

void PortDetails::Clear() {
    for (KeptText* text : Texts()) {
        text->Forget();
    }
    index.reset();
    channel.reset();
}

std::array<KeptText*, PortDetails::kTextCount> PortDetails::Texts() {
    return {&driverKey, &dll, &prefix, &friendlyName, &unimodemFriendlyName, &address, &sameNameAs};
}

std::array<const KeptText*, PortDetails::kTextCount> PortDetails::Texts() const {
    return {&driverKey, &dll, &prefix, &friendlyName, &unimodemFriendlyName, &address, &sameNameAs};
}

} // namespace scan
