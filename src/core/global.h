#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/io/json.h"

namespace reef {

class SceneObject;
class SDKInterface;

/// The client's build constants, login state and switches, and the object that pumps every frame. The receive thread
/// reads `authorCode`, `originalDeviceId`, `clientId` and `gameId` while a connection is set up: do not write them
/// then.
namespace Global {

// The build.
inline std::string packageName = "org.reefshot.client";
inline std::string platform = "android";
inline std::string displayVersion = "v1.280";
inline int buildVer = 10191;
inline int cloudId = 3;
inline int gameId = 9999;      ///< of hall messages
inline int fishGameId = 28;    ///< of fish and table messages
inline int sdkGameID = 10010;  ///< as the platform and the analytics know the game
/// Sent with every request. The platform bridge replaces it at start.
inline std::string clientId = "Android_5.280_qvAccount.alipay.0-hall20509.official.kelmo";
inline std::string originalDeviceId;

// The services. `SetHosts` fills the addresses; the start-up lookup and the privacy step replace some of them.
inline std::string sdkUrl;  ///< root of the account requests
inline std::string srvUrl;  ///< root of the game's HTTP requests
inline std::string cdnUrl1, cdnUrl2;
inline std::string cdnVer = "1.280n";
inline std::string privacyUrl, protocolUrl, childPrivacyUrl;
inline std::string sharePictureUrl;  ///< the picture that goes with a share
inline std::string picturesUrl;      ///< the content network's folder of prizes' and heads' pictures
inline std::string agreementUrl;     ///< root of the terms' version and of the account-cancellation page
inline std::string analyticsUrl;     ///< where reports go until `BI::InitULR` names another address

// The login.
inline std::string authorCode, token, jwttoken, userPwd;
inline Json userList;  ///< an array, or null
inline std::string loginTypeLeft = "qvGuest";
inline std::string loginTypeRight;
inline std::string loginTypeAuto = "qvGuest";
inline std::string realNameSdk = "qorvane";
/// What the back key does in the exit scene: nothing when empty, "quitApp" or "quitapp" quits, and any other value is
/// handed to the platform bridge.
inline std::string exitSdk;

// The platform.
inline Ref<SDKInterface> sdkInterface;  ///< set by `Inst`
/// These three are the certificate's.
bool verified();
int& nextCheckTime();
int& checkInterval();

// Switches and state.
inline bool disableCSGroup = true;    ///< strips the customer-service lines from the hall's contact text
inline bool disableCSButton = false;  ///< takes the help entry off the lobby's menu
inline bool enableHandleEventException = true;
inline bool loadConfigFlag = false;
inline std::string lang = "CN";
inline std::string SystemLanguage;
inline std::string currentScene;

/// Points every service at `root`, except those that a "host.*" setting places elsewhere.
void SetHosts(std::string_view root);
/// Whether the address is on a host that `SetHosts` was given, and so may be shown the account's token.
bool IsConfiguredHost(std::string_view url);
/// Sets both `sdkUrl` and `srvUrl`.
void SetServerUrl(std::string_view url);

/// The kept object "Global". The first call creates it, and from then on it pumps the server's messages, the posted
/// events and the timed actions every frame.
Ref<SceneObject> Inst();

/// The start step, once the bundles are ready.
void StartGame();
/// Loads the tables, fish types, paths and tracks, once in a process.
void LoadConfig();

}  // namespace Global
}  // namespace reef
