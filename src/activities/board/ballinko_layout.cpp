/*
 * Arranges a pinball board from the rows of a config table. Build hides the templates, then lets
 * each row's kind decide whether an existing object is moved or a template is copied. Buckets,
 * slots and the bumper already exist in the scene, while pins and dividers are cloned. Rows of
 * another kind are passed over, as are bumper and divider rows when the board has no object for
 * them.
 */
#include "activities/board/ballinko_layout.h"

#include "config/config.h"

namespace reef {
namespace {

ObjectRef Place(const std::vector<ObjectRef>& objects, int index, const TsvRow& row) {
    if (index < 0 || index >= std::ssize(objects) || !objects[index]) {
        row.Reject("index", "the board's template has no such place");
    }
    objects[index]->SetLocalPosition(Vec2(row.Float("x"), row.Float("y")));
    return objects[index];
}

}  // namespace

void BallinkoPinLayout::Describe(Members<BallinkoPinLayout>& m) {
    REEF_FIELDS(BallinkoPinLayout, lines, buckets, slots, posts, bumper, pins, plain);
}

void BallinkoPinLayout::Build() {
    // Sets the flag before the work starts. Both OnWake and the board's BuildPinList call Build,
    // in whichever order they wake, and a second pass would clone every pin again.
    if (std::exchange(built, true)) return;
    for (const ObjectRef& prototype : pins) {
        if (prototype) prototype->SetActive(false);
    }
    // The template is the first child of `posts`, picked before any copy joins it there.
    const ObjectRef post = posts && posts->ChildCount() > 0 ? posts->Child(0) : ObjectRef();
    if (post) post->SetActive(false);
    const TsvTable table = Config::LoadRawTable("ct_ballinko_board");
    for (const TsvRow& row : table.Rows()) {
        const std::string& kind = row.Text("kind");
        const int index = row.Int("index");
        if (kind == "bucket") {
            Place(buckets, index, row);
        } else if (kind == "slot") {
            Place(slots, index, row);
        } else if (kind == "bumper" && bumper) {
            bumper->SetLocalPosition(Vec2(row.Float("x"), row.Float("y")));
        } else if (kind == "pin") {
            // The plain game takes template 0 without reading the row's type. Here `index` is the
            // row of pins, not the pin's place in it.
            const int type = plain ? 0 : row.Int("type");
            if (type < 0 || type >= std::ssize(pins) || index < 0 || index >= std::ssize(lines)) {
                row.Reject("type", "the board's template has no such pin or row");
            }
            const ObjectRef pin = Clone(*pins[type], lines[index]);
            // The template was hidden above, so its copy has to be switched on.
            pin->SetActive(true);
            pin->SetLocalPosition(Vec2(row.Float("x"), row.Float("y")));
        } else if (kind == "divider" && post) {
            // The post's template hangs from its top down to the floor.
            const ObjectRef copy = Clone(*post, posts);
            copy->SetActive(true);
            copy->SetLocalPosition(Vec2(row.Float("x"), row.Float("y")));
        }
    }
}

REEF_COMPONENT(BallinkoPinLayout);

}  // namespace reef
