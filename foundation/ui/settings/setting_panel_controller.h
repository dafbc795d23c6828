#pragma once

#include "foundation/ui/settings/base_panel.h"

namespace plume {

class TextField;

/// The settings: sound, language, the ways to reach us, and on test devices the developer section.
class SettingPanelController : public BasePanel {
public:
    static Node& Build(Node& parent);

    /// The column that holds everything.
    Ref<Node> settingPanel;
    Ref<Node> musicSliderOn;
    Ref<Node> musicSliderOff;
    Ref<Node> sfxSliderOn;
    Ref<Node> sfxSliderOff;
    Ref<Node> btnGiftCode;
    Ref<Node> newVersionNotification;
    Ref<Label> version;
    /// The account buttons, which stay hidden for now.
    Ref<Node> saveProgressBtn;
    Ref<Node> progressSavedBtn;
    Ref<Node> BtnDeleteAccount;

    void SetSoundBtn() const;
    void OnMusicSlideValueChanged() const;
    void OnSfxSlideValueChanged() const;
    static void OnClickLanguageBtn();
    static void OnClickContactUs();
    void OnClickRateUs() const;
    static void OnClickNewVersion();
    void OnClickGiftCode() { GiveWayTo("GiftCodePanel"); }
    void OnClickSaveProgress() { GiveWayTo("LoginPanelController"); }
    void OnClickLogOut() { GiveWayTo("LogOutPanel"); }
    void OnBtnDeleteAccountClick() { GiveWayTo("ClearAllDataController"); }
    void OnClickClose() { ClosePopup(); }
    void OnHide() override {}

    // The developer section; see foundation/tools/developer/.
    Ref<Node> cheatPanel;
    Ref<Node> showCheatBtn;
    Ref<Node> hideCheatBtn;
    Ref<TextField> addCoinGemInputField;

    void SetupCheatBtn() const;
    void OnClickShowCheat() const;
    void OnClickHideCheat() const;
    void OnClickAddCoinBtn() const;
    void OnClickAddGemBtn() const;
    /// Marks every order up to the typed one as done, and restarts the game on that save.
    void OnClickCompleteTask();

private:
    void OnStart() override;
    void GiveWayTo(std::string address);
    void AddDeveloperSection();
};

}  // namespace plume
