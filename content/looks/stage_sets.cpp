/*
 * Maps a stage number to its place builder and runs it on a fresh SetBuilder.
 */
#include "content/looks/looks.h"
#include "content/looks/stage_sets.h"

namespace content::looks {

void BuildStageSet(engine::Engine& engine, int stageNumber) {
    using Build = void (*)(kit::SetBuilder&);
    // Entries follow stage order, so a new place also needs the limit of 11 below raised.
    static constexpr Build kPlaces[] = {
        sets::School, sets::Schoolyard, sets::Coast,     sets::Boat,         sets::Mountain, sets::Graveyard,
        sets::Mine,   sets::Cave,       sets::Wasteland, sets::MilitaryBase, sets::Factory,
    };
    // Out-of-range numbers get the first place rather than nothing.
    const int index = stageNumber >= 1 && stageNumber <= 11 ? stageNumber - 1 : 0;
    kit::SetBuilder b(engine);
    kPlaces[index](b);
}

}  // namespace content::looks
