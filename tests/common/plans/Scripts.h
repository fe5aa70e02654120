#pragma once
// The end-to-end scripts checked in under tests/e2e/scripts, each written from its activity's
// plan by `cmake --build build --target e2e-scripts`. A new activity's script is one more row.
#include <string>
#include <vector>

#include "BedtimePlan.h"
#include "ColouringPlan.h"
#include "DreamsPlan.h"
#include "DressUpPlan.h"
#include "GardenPlan.h"
#include "HousePlan.h"
#include "KitchenPlan.h"
#include "PuzzlePlan.h"
#include "RescuePlan.h"
#include "SalonPlan.h"
#include "SurgeryPlan.h"
#include "TeethPlan.h"

namespace act {

struct CheckedInScript {
    std::string file;       // under tests/e2e/scripts
    std::string about;      // the header's first words
    std::string planFile;   // where the plan is, for the header
    std::string args;       // what the binary needs besides --headless and --script
    ActivityPlan (*plan)();
};

inline const std::vector<CheckedInScript>& checkedInScripts() {
    static const std::vector<CheckedInScript> all = {
        {"teeth_play.txt", "Teeth cleaning played by a child, for a 640 x 1136 frame", "tests/common/plans/TeethPlan.h",
         "--start TeethClean", [] { return teethPlaythrough(); }},
        {"salon_play.txt", "The salon played by a child, for a 640 x 1136 frame", "tests/common/plans/SalonPlan.h",
         "--start Dog_Salon --level 4", [] { return salonPlaythrough(); }},
        {"bedtime_play.txt", "Bedtime played by a child, for a 640 x 1136 frame", "tests/common/plans/BedtimePlan.h",
         "--start Sleep_View --level 5", [] { return bedtimePlaythrough(); }},
        {"dressup_play.txt", "Dress-up played by a child, for a 640 x 1136 frame", "tests/common/plans/DressUpPlan.h",
         "--start DressUp --level 2", [] { return dressUpPlaythrough(); }},
        {"colouring_play.txt", "The colouring book played by a child, for a 640 x 1136 frame",
         "tests/common/plans/ColouringPlan.h", "--start DrawingView --level 12", [] { return colouringPlaythrough(); }},
        {"garden_play.txt", "The garden played by a child, for a 640 x 1136 frame", "tests/common/plans/GardenPlan.h",
         "--start Garden_View --level 7", [] { return gardenPlaythrough(); }},
        {"kitchen_play.txt", "The kitchen played by a child, for a 640 x 1136 frame", "tests/common/plans/KitchenPlan.h",
         "--start Dog_Eat --level 6", [] { return kitchenPlaythrough(); }},
        {"house_play.txt", "The house played by a child, for a 640 x 1136 frame", "tests/common/plans/HousePlan.h",
         "--start HomeMaking --level 9", [] { return housePlaythrough(); }},
        // Seed 1 has the dream begin with object 4 (the doghouse); the e2e test checks it still does.
        {"dreams_play.txt", "The dreams played by a child, for a 640 x 1136 frame", "tests/common/plans/DreamsPlan.h",
         "--start DreamView --level 3 --seed 1", [] { return dreamsPlaythrough(4); }},
        {"rescue_play.txt", "The rescue played by a child, for a 640 x 1136 frame", "tests/common/plans/RescuePlan.h",
         "--start Dog_Rescue --level 8", [] { return rescuePlaythrough(); }},
        {"puzzle_play.txt", "The slide puzzle solved by a child, seed 7, the doghouse", "tests/common/plans/PuzzlePlan.h",
         "--start Dog_Puzzel --level 11 --dream 4 --seed 7", [] { return puzzleScriptPlaythrough(); }},
        {"surgery_play.txt", "The surgery played by a child, for a 640 x 1136 frame", "tests/common/plans/SurgeryPlan.h",
         "--start SurgeryView --level 10", [] { return surgeryPlaythrough(); }},
    };
    return all;
}

// The header's command, run from the source folder after a build.
inline std::string playCommand(const CheckedInScript& s) {
    return "build/puppycare --headless " + s.args + " --script tests/e2e/scripts/" + s.file;
}

// The whole file: a header of comments, then the plan's script.
inline std::string scriptFileText(const CheckedInScript& s) {
    return "# " + s.about + ", written from\n# " + s.planFile +
           " by `cmake --build build --target e2e-scripts`; do not edit\n"
           "# (a test fails when it is stale). To play it from the source folder after a build\n"
           "# (add --screenshot end.png to look at the last frame):\n"
           "#   " + playCommand(s) + "\n" + s.plan().script();
}

}  // namespace act
