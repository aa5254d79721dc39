#pragma once
// A texture's level 0 in CPU memory, 16-bit A4R4G4B4 or 32-bit A8R8G8B8
// texels (rows of Width texels, tightly packed; the other format's store
// stays empty): what every device's texture holds before it hands the texels
// on at UnlockRect, which each device's texture implements. Header only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Device3D.h"

class tTexelMemory : public tTexture3D {
 public:
  tTexelMemory(uint32_t width, uint32_t height, uint32_t format)
      : width_(width),
        height_(height),
        format_(format),
        texels_(format == FormatA8R8G8B8 ? 0 : size_t{width} * height, 0),
        texels32_(format == FormatA8R8G8B8 ? size_t{width} * height : 0, 0) {}

  uint32_t Width() const override { return width_; }
  uint32_t Height() const override { return height_; }
  uint32_t Format() const override { return format_; }
  uint16_t* LockRect(uint32_t& pitch) override {
    if (format_ == FormatA8R8G8B8) return nullptr;
    pitch = width_ * 2;
    return texels_.data();
  }
  uint32_t* LockRect32(uint32_t& pitch) override {
    if (format_ != FormatA8R8G8B8) return nullptr;
    pitch = width_ * 4;
    return texels32_.data();
  }
  const std::vector<uint16_t>& Texels() const { return texels_; }
  const std::vector<uint32_t>& Texels32() const { return texels32_; }

 private:
  uint32_t width_, height_, format_;
  std::vector<uint16_t> texels_;
  std::vector<uint32_t> texels32_;
};
