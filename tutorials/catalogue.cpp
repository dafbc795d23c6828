/*
 * Files tutorials as templates, each built by running its writer on a new Script.
 */
#include "tutorials/catalogue.h"

#include "tutorials/scripts/script.h"

namespace plume {

void RegisterTutorials() {
    RegisterOpening();
    RegisterBoardLessons();
    RegisterRestaurantLessons();
}

void RegisterTutorial(std::string_view id, void (*write)(Script&)) {
    // The id is copied, as the view may not outlive this call.
    Template::Register("Tutorials/" + std::string(id), [id = std::string(id), write](Node& parent) -> Node& {
        Script script(parent, id);
        write(script);
        return script.Finish();
    });
}

}  // namespace plume
