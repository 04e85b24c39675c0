#pragma once

namespace reef {

/// The angle, counter-clockwise from the pointer, at which the phantom chief's wheel draws a sector: turned back by it,
/// the sector rests under the pointer. Any index but 0 to 5 gives 0.
float PhantomChiefSpinAngle(int index);

}  // namespace reef
