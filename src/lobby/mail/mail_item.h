#pragma once

#include "core/events/listening_component.h"
#include "player/records/mail.h"

namespace reef {

class Button;
class Image;
class Text;

/// One mail in the mailbox's list. Every entry follows the selection by itself.
class MailItem final : public ListeningComponent {
public:
    static void Describe(Members<MailItem>& m);

    void SetItemData(const MsgMail::Msgs& mail, int selectedId);
    void OnBtnItem();
    /// Takes the selected look.
    void ShowSelected() { ShowLook(true); }
    /// The envelope of a mail that has been read.
    void ShowOpened();

    Ref<Button> btnItem;
    Ref<Image> attachment, icon;
    Ref<Text> labMailName, labMailTime;
    int mailId = 0;

private:
    void OnEnable() override;
    void OnClickMailItem(const Args& args);
    void ShowLook(bool selected);
};

}  // namespace reef
