/*
 * Checks the compiled resource set as a whole: which type and name pairs it holds, that two types
 * are absent, and that its resources share one language. The inventory and the set become text
 * keys compared as sorted lists, so order is ignored but an extra, missing or repeated resource
 * fails.
 */
#include "CompiledResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace resources {
namespace {

// Holds numbers only, so a resource named by text cannot be listed. For strings the name is a
// block: string 59280 lies in block 59280 / 16 + 1 = 3706.
struct Listed {
    std::uint16_t type;
    std::uint16_t name;
};

// Everything the set holds; string blocks are numbered id / 16 + 1.
const Listed kInventory[] = {
    {kIcon, 1},        {kIcon, 2},        {kDialog, 100},    {kDialog, 129},      {kString, 9},
    {kString, 3585},   {kString, 3601},   {kString, 3603},   {kString, 3604},     {kString, 3605},
    {kString, 3606},   {kString, 3706},   {kString, 3713},   {kAccelerator, 128}, {kRawData, 128},
    {kRawData, 59137}, {kRawData, 59138}, {kRawData, 59139}, {kRawData, 59394},   {kGroupIcon, 128},
    {kVersion, 1},
};

std::string Key(const NameOrOrdinal& type, const NameOrOrdinal& name) {
    return "type " + Describe(type) + " name " + Describe(name);
}

TEST(ResourceSet, HoldsExactlyTheListedResources) {
    std::vector<std::string> expected;
    for (const Listed& listed : kInventory) {
        expected.push_back(
            Key(NameOrOrdinal::Ordinal(listed.type), NameOrOrdinal::Ordinal(listed.name)));
    }
    std::vector<std::string> actual;
    for (const Resource& resource : CompiledResources()) {
        actual.push_back(Key(resource.type, resource.name));
    }
    // The keys sort as text, not by number, which is enough because both lists are sorted the same
    // way.
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(expected, actual);
}

TEST(ResourceSet, HoldsNoMenuAndNoBitmap) {
    for (const Resource& resource : CompiledResources()) {
        EXPECT_FALSE(resource.type == NameOrOrdinal::Ordinal(kMenu)) << Describe(resource.name);
        EXPECT_FALSE(resource.type == NameOrOrdinal::Ordinal(kBitmap)) << Describe(resource.name);
    }
}

TEST(ResourceSet, EveryResourceIsEnglishUnitedStates) {
    for (const Resource& resource : CompiledResources()) {
        EXPECT_EQ(0x0409, resource.language) << Key(resource.type, resource.name);
    }
}

} // namespace
} // namespace resources
