/*
 * Declares the mail records that the server's replies are read into, and the calls that fetch
 * mails or act on one. MailBoxItem adds the read and used state to the content in MailContent, and
 * MailNumnberInfo has one count per content type plus a total. Results arrive through callbacks,
 * and the error callback may be left out.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "game_services/core/callbacks.h"

namespace plume::zuno {

// Numbered from 1, so Reward is 2 and Input is 4. The names match the counters in MailNumnberInfo,
// which need a new field when a type is added.
enum class MailContentType { Normal = 1, Reward, OpenLink, Input };

/// What a mail says: the part of it that also has a MessagePack form.
struct MailContent {
    std::string id;
    std::string title;
    std::string body;
    // Starts as 0, which matches no enumerator, so an unset type is not mistaken for Normal.
    MailContentType type{};
    std::string reward;
    std::string link;
    int64_t createdAt = 0;
    PLUME_FIELDS(id, title, body, type, reward, link, createdAt)
};

struct MailBoxItem : MailContent {
    bool read = false;
    bool used = false;
    std::string metaData;
    PLUME_FIELDS_AFTER(MailContent, read, used, metaData)
};

/// The player's mail box on the game server. An action that the server refuses fails with `status::kRefused`.
struct ZunoMailBox {
    struct MailNumnberInfo {
        int Normal = 0;
        int Reward = 0;
        int OpenLink = 0;
        int Input = 0;
        int Total = 0;
        PLUME_FIELDS(Normal, Reward, OpenLink, Input, Total)
    };

    static void GetMailCount(const Object& owner, Callback<int64_t> onComplete, ErrorCallback errorCallback = {});
    // onComplete gets an empty optional when the reply carries no counts.
    static void GetMailNumber(const Object& owner, Callback<std::optional<MailNumnberInfo>> onComplete,
                              ErrorCallback errorCallback = {});
    static void GetMails(const Object& owner, Callback<std::vector<MailBoxItem>> onComplete, std::string_view lang,
                         ErrorCallback errorCallback = {});

    static void ReadMail(const Object& owner, std::string_view mailId, Callback<> onSuccess,
                         const ErrorCallback& errorCallback = {});
    static void SubmitInput(const Object& owner, std::string_view mailId, std::string_view inputValue,
                            Callback<> onSuccess, const ErrorCallback& errorCallback = {});
    static void ActivatedTriggerPoint(const Object& owner, std::string_view triggerPoint, Callback<> onSuccess,
                                      const ErrorCallback& errorCallback = {});
};

}  // namespace plume::zuno
