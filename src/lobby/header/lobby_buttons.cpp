// The lobby's buttons that need no more than their own component.

#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/lobby_events.h"
#include "lobby/header/lobby_menu.h"
#include "player/me.h"
#include "ui/notices/message_box.h"
#include "ui/red_dots/game_notify.h"
#include "ui/windows/ui_popup.h"

namespace reef {

/// Opens the help desk, and shows a dot while it has an answer waiting.
class BtnHelp final : public ListeningComponent {
public:
    static void Describe(Members<BtnHelp>& m) {
        REEF_FIELDS(BtnHelp, tipDot);
        m.Method("OnBtnHelp", &BtnHelp::OnBtnHelp);
    }

private:
    void OnStart() override { ShowDot(); }
    void OnEnable() override { Hear(Events::GAME_NOTIFY, &BtnHelp::ShowDot); }

    void ShowDot() {
        if (tipDot) tipDot->SetActive(GameNotify::Inst().GetNotify("aihelp_message"));
    }
    void OnBtnHelp() {
        if (tipDot) tipDot->SetActive(false);
        LobbyMenu::ShowHelp();
    }

    ObjectRef tipDot;
};

/// Tells how to reach customer service.
class BtnAssistant final : public Component {
public:
    static void Describe(Members<BtnAssistant>& m) { m.Method("OnBtnAssistant", &BtnAssistant::OnBtnAssistant); }

private:
    void OnBtnAssistant() { MessageBox::Inst()->Show(Me::communicate); }
};

class ArtifactBtn final : public Component {
public:
    static void Describe(Members<ArtifactBtn>& m) { m.Method("OnBtnArtifact", &ArtifactBtn::OnBtnArtifact); }

private:
    void OnBtnArtifact() { UIPopup::Load("ui_artifact", "main", false); }
};

REEF_COMPONENT(BtnHelp);
REEF_COMPONENT(BtnAssistant);
REEF_COMPONENT(ArtifactBtn);

}  // namespace reef
