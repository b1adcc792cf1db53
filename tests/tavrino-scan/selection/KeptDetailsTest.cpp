// The details --table keeps till the scan is done come back as they were kept, each port's
// own, whatever their texts' lengths.
#include "selection/KeptDetails.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using scan::PortDetails;

PortDetails Details(std::size_t seed) {
    PortDetails details;
    details.source = seed % 2 ? scan::PortSource::kBluetooth : scan::PortSource::kDriver;
    details.key = u"HKEY_LOCAL_MACHINE\\Drivers\\Active\\" + std::u16string(seed % 5, u'k');
    const auto texts = details.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Some held and empty, some not held at all.
        if ((seed >> i) % 3 != 0) {
            texts[i]->Assign(std::u16string((seed * 7 + i) % 40, static_cast<char16_t>(u'a' + i)));
        }
    }
    if (seed % 3 == 0) {
        details.index = static_cast<DWORD>(seed);
    }
    if (seed % 4 == 1) {
        details.channel = static_cast<DWORD>(seed + 1);
    }
    return details;
}

void ExpectSame(const PortDetails& kept, const PortDetails& back, std::size_t seed) {
    EXPECT_EQ(kept.source, back.source) << seed;
    EXPECT_EQ(kept.key, back.key) << seed;
    EXPECT_EQ(kept.index, back.index) << seed;
    EXPECT_EQ(kept.channel, back.channel) << seed;
    for (std::size_t i = 0; i < PortDetails::kTextCount; ++i) {
        EXPECT_EQ(kept.Texts()[i]->IfHeld(), back.Texts()[i]->IfHeld()) << seed << " text " << i;
    }
}

// Many ports fill many blocks; one text is longer than a block; the details read back into one
// PortDetails after another keep nothing of the one before.
TEST(KeptDetailsTest, EveryPortGetsBackItsOwnDetails) {
    scan::KeptDetails list;
    std::vector<PortDetails> kept;
    std::vector<std::size_t> places;
    for (std::size_t seed = 0; seed < 20000; ++seed) {
        kept.push_back(Details(seed));
        if (seed == 777) {
            kept.back().friendlyName.Assign(std::u16string(100000, u'F'));
        }
        places.push_back(list.Keep(kept.back()));
    }
    PortDetails back = Details(12345);
    for (std::size_t seed = kept.size(); seed-- > 0;) {
        list.CopyTo(places[seed], back);
        ExpectSame(kept[seed], back, seed);
    }
    list.Clear();
    const std::size_t place = list.Keep(kept[5]);
    list.CopyTo(place, back);
    ExpectSame(kept[5], back, 5);
}

} // namespace
