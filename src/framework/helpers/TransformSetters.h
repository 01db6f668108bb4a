#pragma once

#include "engine/scene/Transform.h"
#include "framework/Framework.h"

/// Setters of a part of a transform's placement. A position is in the world unless it is called local; a scale is
/// always the local one.
namespace OrrinCommon::Helpers {

void SetPositionX(Transform& transform, float x);
void SetPositionY(Transform& transform, float y);
void SetPositionZ(Transform& transform, float z);

void SetLocalPositionX(Transform& transform, float x);
void SetLocalPositionY(Transform& transform, float y);
void SetLocalPositionZ(Transform& transform, float z);

void AddPositionX(Transform& transform, float x);
void AddPositionY(Transform& transform, float y);
void AddPositionZ(Transform& transform, float z);

void SetScale(Transform& transform, const Vec3& scale);
void SetScaleX(Transform& transform, float x);
void SetScaleY(Transform& transform, float y);
void SetScaleZ(Transform& transform, float z);
void SetScaleXY(Transform& transform, float x, float y);
void SetScaleXZ(Transform& transform, float x, float z);
void SetScaleYZ(Transform& transform, float y, float z);

void AddScaleX(Transform& transform, float x);
void AddScaleY(Transform& transform, float y);
void AddScaleZ(Transform& transform, float z);

}  // namespace OrrinCommon::Helpers
