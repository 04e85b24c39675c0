/*
 * Answers the platform's share events: a success sends a reward request, and a failure asks the
 * player to retry, for one kind of page. The listeners are registered while the single ShareMgr is
 * built. ShareQRCode works apart from that: it turns a text into a black and white bitmap and
 * shows it on an image as a texture.
 */
#include "platform/share/share_mgr.h"

#include "core/events/event_center.h"
#include "engine/base/error.h"
#include "engine/io/qr_code.h"
#include "engine/render/bitmap.h"
#include "engine/widgets/image.h"
#include "net/requests/account.h"
#include "platform/bridge/sdk_events.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

// The reward key is the same for both success events and does not depend on currentShareType.
void OnShared() { NetSender::SendShareReward("wx_share_3d_activity"); }

void OnShareFailed() {
    // Any other share type fails without a word to the player.
    if (ShareMgr::inst().currentShareType == ShareMgr::shareEventType.at("hyyq"))
        MessageBox::Inst()->Show("分享失败,请重试~");
}

}  // namespace

// The empty name has code 0, which is also the initial currentShareType.
const std::map<std::string, int> ShareMgr::shareEventType{{"", 0},     {"cj", 1},   {"hfs", 2},    {"hyyq", 3},
                                                          {"jjc", 4},  {"hdfx", 5}, {"hjlw", 6},   {"dtfx", 7},
                                                          {"fxzl", 8}, {"dns", 9},  {"dnsup", 10}, {"xns", 11}};

REEF_EXPOSE(ShareMgr, s) {
    s.Property(
        "inst", +[] { return &ShareMgr::inst(); });
    s.Variable("shareEventType", &ShareMgr::shareEventType);
}

void ShareMgr::Describe(Members<ShareMgr>& m) { REEF_FIELDS(ShareMgr, shareFrom, curShareFrom, currentShareType); }

ShareMgr& ShareMgr::inst() {
    // The initializer of a local static runs once, so each listener is added once however often
    // inst() is called. OnShareFailed calls inst() too, so that event must not be raised while the
    // initializer is still running.
    static ShareMgr manager = [] {
        EventCenter::Listen(SdkEvents::MSG_WECHAT_SHARE_SUCCESS, &OnShared);
        EventCenter::Listen(SdkEvents::MSG_SHARE_SUCCESS_IOS, &OnShared);
        EventCenter::Listen(SdkEvents::MSG_WECHAT_SHARE_FAILED, &OnShareFailed);
        return ShareMgr();
    }();
    return manager;
}

/// Draws a text's QR code on a share page.
class ShareQRCode final : public Component {
public:
    static void Describe(Members<ShareQRCode>& m) {
        m.Base<Component>();
        REEF_FIELDS(ShareQRCode, image, QrCodeStr);
        m.Method("OnCreateQRCode", &ShareQRCode::OnCreateQRCode);
    }

private:
    static constexpr int kTextureSide = 256, kQuietModules = 4;
    static constexpr float kShownSide = 120;

    static Bitmap Encode(std::string_view text, int width, int height) {
        const QrCode code(text);
        // The largest whole number of pixels per module that leaves the quiet border free, and at
        // least 1. A code of 21 modules in 256 pixels gets 256 / 29 = 8, so its side is 168 and
        // the margin 44 on each side.
        const int pixels = std::max(1, std::min(width, height) / (code.Size() + 2 * kQuietModules));
        const int side = code.Size() * pixels, left = (width - side) / 2, top = (height - side) / 2;
        Bitmap bitmap = Bitmap::Filled(width, height, {1, 1, 1, 1});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (code.IsDark(x / pixels, y / pixels)) bitmap.Set(left + x, top + y, {0, 0, 0, 1});
            }
        }
        return bitmap;
    }

    void OnCreateQRCode(const std::string& text) {
        // Checked before the encoding, so a missing image leaves the old texture and QrCodeStr
        // untouched.
        if (!image) Fail("{} RawImage is Null", text);
        encoded = Texture::FromBitmap(Encode(text, kTextureSide, kTextureSide));
        QrCodeStr = text;
        image->SetTexture(encoded);
        image->Object().SetSize(Vec2(kShownSide));
    }

    Ref<RawImage> image;
    TexturePtr encoded;
    std::string QrCodeStr;
};
REEF_COMPONENT(ShareQRCode);

}  // namespace reef
