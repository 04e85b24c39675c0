#include "boot/patch/fsm_manager.h"

#include "boot/patch/states.h"
#include "engine/base/members.h"

namespace reef {
namespace {

template <class... States>
void AddStates(StateRunner& runner) {
    (runner.Add(std::make_unique<States>()), ...);
}

}  // namespace

FsmManager::FsmManager(CreateParameters parameters)
    : SimulationOnEditor(parameters.SimulationOnEditor), SkipCDN(parameters.SkipCDN) {
    AddStates<FsmPrepare, FsmUpdateHost, FsmSelectLanguage, FsmPatchInit, FsmDownloadPackage, FsmInstallPackage,
              FsmUpdateManifest, FsmCheckAppUpdate, FsmCreateDownloader, FsmDownloadWebFiles, FsmPatchDone,
              FsmStartGame, FsmTrialGame>(runner);
}

void FsmManager::Run() {
    if (!std::exchange(running, true)) runner.Run("FsmPrepare");
}

void FsmManager::HandleOperation(EPatchOperation operation) {
    switch (operation) {
        case EPatchOperation::SelectLangOK: return Transition("FsmPatchInit");
        case EPatchOperation::BeginDownloadWebFiles: return Transition("FsmDownloadWebFiles");
        case EPatchOperation::TryUpdateHost: return Transition("FsmUpdateHost");
        case EPatchOperation::TryUpdateManifest: return Transition("FsmUpdateManifest");
        case EPatchOperation::TryDownloadZipFile: return Transition("FsmDownloadZip");
        case EPatchOperation::TryDownloadWebFiles: return Transition("FsmCreateDownloader");
        case EPatchOperation::StartGame: return Transition("FsmStartGame");
    }
    Fail("not implemented: {}", static_cast<int>(operation));
}

void FsmManager::Describe(Members<FsmManager>& m) { REEF_FIELDS(FsmManager, AppMinGameVersion, AppMinResVersion); }

REEF_EXPOSE(FsmManager, s) {
    s.Property(
        "Instance", +[] { return &FsmManager::Instance(); });
}

}  // namespace reef
