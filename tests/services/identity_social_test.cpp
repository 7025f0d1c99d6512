// The device identity kept in the data folder, and the desktop sign-in derived from it.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "engine/core/world.h"
#include "services/identity/local_identity.h"
#include "services/identity/null_identity.h"
#include "services/social/local_social.h"
#include "tests/support/temp_dir.h"

namespace ks {
namespace {

// Reads the first line only. A missing file and an empty one both give an empty string.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string s;
    std::getline(in, s);
    return s;
}

TEST(DeviceIdentity, MadeOnFirstUseKeptAcrossRunsAndPrivateToItsOwner) {
    test::TempDir dir;
    std::string first = LocalIdentity(dir.path()).id();
    EXPECT_TRUE(LocalIdentity::wellFormed(first)) << first;
    EXPECT_EQ(fileText(dir / "device-id"), first);
    struct stat st {};
    ASSERT_EQ(stat((dir / "device-id").c_str(), &st), 0);
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner and nothing
    // to anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(LocalIdentity(dir.path()).id(), first) << "a later run reads the same identity";
    test::TempDir other;
    EXPECT_NE(LocalIdentity(other.path()).id(), first) << "another folder is another device";
}

TEST(DeviceIdentity, ADamagedFileIsKeptAsideAndANewIdentityMade) {
    // The last two are near misses: 32 hex digits, but in upper case, and lower-case digits, but
    // only 16 of them.
    for (const char* bad : {"", "not hex at all", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"}) {
        test::TempDir dir;
        std::ofstream(dir / "device-id") << bad;
        std::string id = LocalIdentity(dir.path()).id();
        EXPECT_TRUE(LocalIdentity::wellFormed(id)) << bad;
        EXPECT_EQ(fileText(dir / "device-id"), id);
        int aside = 0;
        // rfind with position 0 tests whether the name starts with the prefix. The content has to
        // match too, so the damaged text must survive unchanged.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            aside +=
                e.path().filename().string().rfind("device-id.damaged-", 0) == 0 && fileText(e.path()) == bad;
        EXPECT_EQ(aside, 1) << bad;
    }
}

TEST(SocialSignIn, TheDesktopUserSignsInOnALaterFrameWithAnIdentifierOfTheDevice) {
    if (LocalSocial::loginName().empty())
        GTEST_SKIP() << "this desktop has no login name";
    NullIdentity identity;
    // With a delay of 2 the first beginFrame() brings no answer and the second one does.
    LocalSocial social(identity, {2, false});
    World world;
    // Empty means no answer yet, which a plain bool could not tell from a refusal.
    std::optional<bool> result;
    social.authenticate([&](bool ok) { result = ok; });
    social.beginFrame(world);
    EXPECT_FALSE(result) << "the answer comes in a later frame";
    social.beginFrame(world);
    ASSERT_EQ(result, true);
    EXPECT_EQ(social.userName(), LocalSocial::loginName());
    EXPECT_EQ(social.userId(), LocalSocial::identifierOf(identity.id()));
    EXPECT_EQ(social.userId().size(), 16u);
    // Searches the whole identifier, so the identity may not appear even as a part of it.
    EXPECT_EQ(social.userId().find(identity.id()), std::string::npos) << "the identity is not given away";
    EXPECT_NE(LocalSocial::identifierOf("another device"), social.userId());
}

TEST(SocialSignIn, ARefusedOrIdentitylessSignInFailsAndKeepsNoUser) {
    NullIdentity none("");
    LocalSocial noIdentity(none, {1, false});
    NullIdentity identity;
    // The second setting makes the sign-in refuse although this one has an identity.
    LocalSocial refused(identity, {1, true});
    World world;
    for (LocalSocial* s : {&noIdentity, &refused}) {
        std::optional<bool> result;
        s->authenticate([&](bool ok) { result = ok; });
        s->beginFrame(world);
        // An empty result is not equal to false, so a sign-in that never answers fails here too.
        EXPECT_EQ(result, false);
        EXPECT_EQ(s->userName(), "");
        EXPECT_EQ(s->userId(), "");
    }
}

} // namespace
} // namespace ks
