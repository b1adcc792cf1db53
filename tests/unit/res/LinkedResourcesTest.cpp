#include "CompiledResources.h"
#include "ObjectResources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace resources {
namespace {

// Identity and a digest of the bytes, so that a difference prints short.
std::map<std::string, std::string> Summary(const std::vector<Resource>& set) {
    std::map<std::string, std::string> summary;
    for (const Resource& resource : set) {
        const std::string key = Describe(resource.type) + " " + Describe(resource.name) +
                                " language " + std::to_string(resource.language);
        std::uint32_t hash = 2166136261u;
        for (std::uint8_t byte : resource.data) {
            hash = (hash ^ byte) * 16777619u;
        }
        EXPECT_EQ(0u, summary.count(key)) << "twice: " << key;
        summary[key] =
            std::to_string(resource.data.size()) + " bytes, hash " + std::to_string(hash);
    }
    return summary;
}

// The linker sorts resources into its tree; identity and bytes must come through.
TEST(LinkedResources, ObjectForLinkingHoldsTheCompiledResources) {
    const std::vector<Resource> linked =
        ReadObjectResources(ReadFileBytes(TAVRINO_RES_OBJECT_FILE));
    EXPECT_EQ(Summary(CompiledResources()), Summary(linked));
}

} // namespace
} // namespace resources
