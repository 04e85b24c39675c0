#include "lobby/wings/wing_property.h"

namespace reef {

void WingProperty::Describe(Members<WingProperty>& m) { REEF_FIELDS(WingProperty, showTime); }

float WingProperty::ShowTimeOf(ObjectRef wing) {
    const auto property = wing ? wing->GetComponent<WingProperty>() : nullptr;
    return property ? property->showTime : kShowTime;
}

REEF_COMPONENT(WingProperty);

}  // namespace reef
