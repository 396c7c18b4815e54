// The parent object's states move the body (motion tracks) and have no rig to pose.
#include "content/looks/pose_library.h"

namespace content::looks {

void AddParentPoses(PoseTable& t) {
    for (const char* name : {"JumpStand", "JumpWalk", "JumpRun", "Float", "RunPunch", "Waryugen", "KickWing",
                             "Rush", "Throw", "New State"})
        t[name] = engine::PoseTrack{};
}

}  // namespace content::looks
