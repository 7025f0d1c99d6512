/*
 * Signs the local user in through the social service and keeps the resulting identity in email.
 * kirjaaennenostoo sends the request and signedIn completes it when the answer comes. Until a
 * sign-in succeeds, email keeps its three-character default, which backendoma reads as "not signed
 * in" because it wants at least four.
 */
#include "game/menus/LeaderboardManager.h"

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/world.h"
#include "services/social/social.h"

namespace ks {

void LeaderboardManager::describe(Describe<LeaderboardManager>& d) {
    d.name("LeaderboardManager")
        .field("email", &LeaderboardManager::email)
        .method("kirjaaennenostoo", &LeaderboardManager::kirjaaennenostoo);
    // Buttons may still carry these names, so each one is bound to the same empty method and a
    // press has no effect.
    for (const char* idle :
         {"AuthenticateToGameCenter", "addscoretolongesttail", "addscoretofastest", "addscoretotimeattack1",
          "addscoretotimeattack2", "addscoretotimeattack3", "addscoretotimeattack4", "addscoretodriftmeter",
          "addscoretohyppy", "addscoretodrift", "addscoretolava", "addscoretochallenge", "addscoretofly",
          "addscoretolongestwheelie", "addscoretolongestendo", "totalwheelies", "ShowLeaderboard"})
        d.method(idle, &LeaderboardManager::nothing);
}

void LeaderboardManager::kirjaaennenostoo() {
    SocialSignIn* social = world().system<SocialSignIn>();
    if (!social) {
        log::warn("no social sign-in is installed: nobody signs in");
        return;
    }
    Handle<LeaderboardManager> self(this);
    social->authenticate([self](bool success) {
        // peek gives null once this component is gone, so a late answer is dropped.
        if (LeaderboardManager* m = self.peek())
            m->signedIn(success);
    });
}

// The identifier is an identity: it stays out of the log.
void LeaderboardManager::signedIn(bool success) {
    // A failed attempt leaves email as it was, including the identity from an earlier success.
    if (!success) {
        log::info("Authentication failed");
        return;
    }
    SocialSignIn& social = *world().system<SocialSignIn>();
    log::info("Authentication successful{}", printable(social.userName()));
    email = social.userName() + social.userId();
}

} // namespace ks
