/*
 * Wraps the game server's mail endpoints; each method builds one URL and passes the reply on to
 * the caller's callbacks. The queries tolerate an answer without a value and report 0, an empty
 * optional or an empty list. The actions put an encoded id into the path, check it first, and
 * share CallAction with Confirmation::NumberOne.
 */
#include "game_services/player/zuno_mail_box.h"

#include "game_services/transport/calls.h"

namespace plume::zuno {

void ZunoMailBox::GetMailCount(const Object& owner, Callback<int64_t> onComplete, ErrorCallback errorCallback) {
    const auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
        // Text that is empty or not a number is reported as 0 through onComplete, not as an error.
        Notify(onComplete, ParseInt64(Trim(text)).value_or(0));
    };
    CallForText(owner, Get(GameUrl("/api/mail/count/all")), onText, std::move(errorCallback));
}

void ZunoMailBox::GetMailNumber(const Object& owner, Callback<std::optional<MailNumnberInfo>> onComplete,
                                ErrorCallback errorCallback) {
    const auto onReply = [onComplete = std::move(onComplete)](const Reply<MailNumnberInfo>& reply) {
        // Optional is read outside the try, so the catch below is there for exceptions from
        // handing over the result, which are logged and go no further.
        const auto& info = reply.Optional();
        try {
            Notify(onComplete, info);
        } catch (const std::exception& error) {
            ZunoCoreBase::GetInstance()->LogException(error);
        }
    };
    Call<MailNumnberInfo>(owner, Get(GameUrl("/api/mail/mailnumber")), onReply, std::move(errorCallback));
}

void ZunoMailBox::GetMails(const Object& owner, Callback<std::vector<MailBoxItem>> onComplete, std::string_view lang,
                           ErrorCallback errorCallback) {
    using Mails = std::vector<MailBoxItem>;
    const auto onReply = [onComplete = std::move(onComplete)](const Reply<Mails>& reply) {
        // A reply without a list reaches the caller as an empty vector, so onComplete needs no
        // case for it.
        Notify(onComplete, reply.Optional().value_or(Mails()));
    };
    Call<Mails>(owner, Get(GameUrl("/api/mail/all?lang=" + PercentEncode(lang))), onReply, std::move(errorCallback));
}

void ZunoMailBox::ReadMail(const Object& owner, std::string_view mailId, Callback<> onSuccess,
                           const ErrorCallback& errorCallback) {
    // The id becomes a path segment; one that fails the check ends the call before any request.
    if (!CheckPathValue(mailId, errorCallback)) return;
    CallAction(owner, Get(GameUrl("/api/mail/read/" + PercentEncode(mailId))), std::move(onSuccess), errorCallback,
               Confirmation::NumberOne);
}

void ZunoMailBox::SubmitInput(const Object& owner, std::string_view mailId, std::string_view inputValue,
                              Callback<> onSuccess, const ErrorCallback& errorCallback) {
    if (!CheckPathValue(mailId, errorCallback)) return;
    // mailId is a path segment and is checked, while inputValue sits in the query and is only
    // encoded: m1 with a&b gives /api/mail/processInput/m1?inputValue=a%26b, where a bare & would
    // start another parameter.
    const std::string api =
        fmt::format("/api/mail/processInput/{}?inputValue={}", PercentEncode(mailId), PercentEncode(inputValue));
    CallAction(owner, Get(GameUrl(api)), std::move(onSuccess), errorCallback, Confirmation::NumberOne);
}

void ZunoMailBox::ActivatedTriggerPoint(const Object& owner, std::string_view triggerPoint, Callback<> onSuccess,
                                        const ErrorCallback& errorCallback) {
    if (!CheckPathValue(triggerPoint, errorCallback)) return;
    CallAction(owner, Get(GameUrl("/api/mail/activated/" + PercentEncode(triggerPoint))), std::move(onSuccess),
               errorCallback, Confirmation::NumberOne);
}

}  // namespace plume::zuno
