#pragma once

#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace reef {

class Graphic;
class Image;

namespace Utils {

/// Shows the head picture that the address's file is named after, or the default one.
void SetHeadSprite(std::string_view url, Ref<Image> head);

/// Fades every graphic on and below the root.
void FadeTo(ObjectRef root, float alpha, float time);

/// Going down, both stop at a child without a graphic.
void SetGray(Ref<Graphic> graph, bool isRecursion = false);
/// Always reaches the graphics below too.
void SetNormal(Ref<Graphic> graph, bool isRecursion = false);
MaterialPtr GetGrayMat();

/// Prepares a model of the scene for showing inside a window: the "UI" layer, and as asked the scale of UI units, a
/// sorting marker on the root, markers on the renderers below it, and a silent particle system on the root.
void Convert2UINode(ObjectRef go, bool setScale = true, bool setRoot = true, bool setChildren = true,
                    bool setParticle = true);
/// Marks every renderer on and below the root for sorting among the UI, particle systems aside.
void _AddSortingNode(ObjectRef root);

/// The display's pixels, counted from its top left, between two corners in UI units from the screen's centre.
Rect GetWebViewFrame(Vec2 uiBL, Vec2 uiTR);

}  // namespace Utils
}  // namespace reef
