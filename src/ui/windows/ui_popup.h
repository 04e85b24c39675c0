#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// On the root of a window's template: where the window stands among the others.
class UIPopupProperty final : public Component {
public:
    static void Describe(Members<UIPopupProperty>& m);

    /// A higher order is drawn over a lower one.
    float order = 0;
    /// How far the windows after this one are pushed towards the camera.
    float depth = 1;
    std::string nodeName;

private:
    void OnDestroy() override;
};

/// The layer through which every window opens. A scene gets it with `<PopupLayer name="ui_popup"/>`.
///
///     const Ref<MessageBox> box = UIPopup::Load<MessageBox>("ui_base", "message_box", false);
class UIPopup final : public Component {
public:
    struct NodeInfo {
        std::string nodeName;
        float order = 0, depth = 0;
    };

    struct PostInfo {
        std::string bundleName, prefabName;
        float order = 0;
        Callback<void()> action;
    };

    static void Describe(Members<UIPopup>& m);

    /// False between scenes, and while a scene is being taken down.
    static bool IsReady() { return inst && inst->Running(); }

    /// The new window's root. Nothing when the template is missing, or when `checkReduplicate` is set and the window is
    /// open already. Throws in a scene without the layer.
    static ObjectRef Load(std::string_view bundleName, std::string_view prefabName, bool checkReduplicate = true);
    template <class T>
    static Ref<T> Load(std::string_view bundleName, std::string_view prefabName, bool checkReduplicate = true) {
        const ObjectRef window = Load(bundleName, prefabName, checkReduplicate);
        return window ? window->GetComponent<T>() : nullptr;
    }

    /// A copy of the component's object on the layer. It does not count as a window.
    template <class T>
    static Ref<T> Copy(const Ref<T>& original) {
        return Clone(original->Object(), inst->canvas)->template GetComponent<T>();
    }

    /// Queues a window, or an action in its place. The highest order is taken first, and one only each time that
    /// `PostNext` is set.
    static void Post(std::string_view bundleName, std::string_view prefabName, float order,
                     Callback<void()> action = {});

    /// Closes everything on the layer but the touch effect.
    static void Clear();

    static bool CheckReduplicate(std::string_view nodeName, bool checkReduplicate);
    static void Add(std::string_view nodeName, UIPopupProperty& window);
    static void OnNodeDestroy(std::string_view nodeName);

    static Ref<UIPopup> inst;
    /// The open windows, back to front.
    static std::vector<NodeInfo> nodes;
    static std::vector<PostInfo> posts;
    static bool PostNext;
    /// How many windows are being made right now.
    static int opening;

    ObjectRef canvas;

private:
    void OnWake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Restack();
    void DimOnce();
};

}  // namespace reef
