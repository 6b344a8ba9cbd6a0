/*
 * Checks every listed content file, with a floor on their number so that an empty listing cannot
 * pass.
 */
#include "Content/Resources.h"
#include "TestSupport/AppTest.h"

namespace {

class ShippedContentTest : public AppTest {};

TEST_F(ShippedContentTest, EveryFileReadsWithoutAnError) {
    const std::vector<std::string> paths = Resources::List("");
    ASSERT_GT(paths.size(), 100u);
    for (const std::string& path : paths) {
        EXPECT_TRUE(Resources::Check(path)) << path;
    }
}

}
