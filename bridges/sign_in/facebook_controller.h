#pragma once

#include "engine/core/single_instance.h"

namespace plume {

/// The login by social network, and the copy of the player's profile in the data folder.
class FacebookController : public SingleInstance<FacebookController> {
public:
    static constexpr std::string_view kPictureFile = "profile_pic.png";
    static constexpr std::string_view kNameFile = "profile_name.text";

    void LoginWithFaceBook() const;
    static void LogOutFacebook();

    /// Each fills its file and then calls back. One that fails does neither.
    void GetFacebookProfilePicture(Action callback);
    void GetFacebookProfileName(Action callback) const;

private:
    void OnRegistration() override;
    static void InitCallback();
    static void OnHideGame(bool isGameShown);
    static void AuthCallback(const std::string& error);
    void KeepPicture(std::string download, Action callback);
};

}  // namespace plume
