#include "engine/io/qr_code.h"

#include <array>
#include <memory>

#include <qrencode.h>

#include "engine/base/error.h"

namespace reef {

QrCode::QrCode(std::string_view text, Correction correction) {
    static constexpr std::array kLevels{QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    constexpr int kSmallestThatFits = 0;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          kSmallestThatFits, kLevels.at(static_cast<size_t>(correction))),
        QRcode_free);
    if (!code) Fail("no QR code holds a text of {} bytes", text.size());
    size = code->width;
    for (int i = 0; i < size * size; ++i) dark.push_back(code->data[i] & 1);
}

}  // namespace reef
