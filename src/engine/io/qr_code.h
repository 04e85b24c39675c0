#pragma once

#include <string_view>
#include <vector>

namespace reef {

/// The square of modules of a QR code, without the quiet border that a reader needs around it.
class QrCode {
public:
    enum class Correction { Low, Medium, Quartile, High };

    /// Throws for an empty text or one too long for any code.
    explicit QrCode(std::string_view text, Correction correction = Correction::Medium);

    int Size() const { return size; }
    /// From the top left; outside the square all is light.
    bool IsDark(int x, int y) const { return x >= 0 && x < size && y >= 0 && y < size && dark[y * size + x]; }

private:
    int size = 0;
    std::vector<bool> dark;
};

}  // namespace reef
