// The overlay: the last pass of a frame, drawn over everything in picture
// pixels. Tank points are placed on the water surface (or flat, in the top
// view at rest) and projected with the frame's camera; lines and rings are
// one pixel wide over a near-black halo, texts are quads of the text
// painter's texels. Without an overlay the pass touches no state.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "Overlay.h"
#include "TankWorld.h"
#include "TextPainter.h"
#include "UTarvoDirect3DProcedures.h"

namespace {

// ---- Sizes (picture pixels unless named) ----
constexpr float LabelGap = 7;      // from a tank point to the left edge of its label
constexpr float MarkerRadius = 5;  // the ring around a marked point
constexpr int32_t MarkerSegments = 16;
constexpr float CornerMargin = 8;      // from the view's edges to a corner text
constexpr double DashLength = 2;       // tank percent: each dash and each gap of a dashed line
constexpr float BehindCamera = 0.01f;  // a projected w at or below this is not in front of the eye

// The picture pixel a world point lands on: x to the right, y down, the
// picture's top left corner at (0, 0).
struct tPixel {
  float X, Y;
};

struct tSegment {
  tPixel A, B;
  uint32_t Color;
};

// Picture pixels to the device's clip space (row vectors): x 0..width to
// -1..1, y 0..height to 1..-1, depth 0.5 whatever z.
tMatrix PixelMatrix(int32_t width, int32_t height) {
  tMatrix m;
  m.m[0][0] = 2.0f / static_cast<float>(width);
  m.m[1][1] = -2.0f / static_cast<float>(height);
  m.m[2][2] = 0.0f;
  m.m[3][0] = -1.0f;
  m.m[3][1] = 1.0f;
  m.m[3][2] = 0.5f;
  return m;
}

std::optional<tPixel> ToPixel(const tVector3f& world, const tOverlayView& view,
                              const tMatrix& viewProjection) {
  const tVector4f p = TransformPoint(world, viewProjection);
  if (!(p.w > BehindCamera)) return std::nullopt;
  return tPixel{(p.x / p.w + 1) / 2 * static_cast<float>(view.Width),
                (1 - p.y / p.w) / 2 * static_cast<float>(view.Height)};
}

// ---- The water surface ----

// Tank points on this frame's water surface: the display mesh the water pass
// draws (DisplaySurface.h), whose vertices run evenly from percent 0 (the
// first cell) to percent 100 (the last), as the objects are placed.
class tSurface {
 public:
  tSurface(const tRippleTank& tank, const tDisplaySurface& mesh, bool flat)
      : mesh_(mesh),
        flat_(flat || mesh.SizeX == 0),
        scaleX_(TankAxisScale(tank.SizeX)),
        scaleY_(TankAxisScale(tank.SizeY)) {}

  tVector3f At(const tVector2f& p) const {
    return {TankAxisToWorld(p.x, scaleX_), TankAxisToWorld(p.y, scaleY_),
            flat_ ? 0.0f : HeightAt(p)};
  }

  // Tank percent from one vertex to the next: the step that follows every
  // rise and fall of the surface.
  double CellStep() const {
    if (flat_) return 100;
    return 100.0 / std::max(1, std::max(mesh_.SizeX, mesh_.SizeY) - 1);
  }

 private:
  // The surface height between the four vertices around p, bilinear; the
  // rim's vertices beyond the tank.
  float HeightAt(const tVector2f& p) const {
    const auto vertex = [](double percent, int32_t vertices) {
      return std::clamp(percent * (vertices - 1) / 100.0, 0.0, vertices - 1.0);
    };
    const double cx = vertex(p.x, mesh_.SizeX), cy = vertex(p.y, mesh_.SizeY);
    const int32_t x0 = static_cast<int32_t>(cx), y0 = static_cast<int32_t>(cy);
    const int32_t x1 = std::min(x0 + 1, mesh_.SizeX - 1), y1 = std::min(y0 + 1, mesh_.SizeY - 1);
    const double fx = cx - x0, fy = cy - y0;
    const auto z = [this](int32_t x, int32_t y) { return double{mesh_.ZAt(x, y)}; };
    const double low = z(x0, y0) * (1 - fx) + z(x1, y0) * fx;
    const double high = z(x0, y1) * (1 - fx) + z(x1, y1) * fx;
    return static_cast<float>(low * (1 - fy) + high * fy);
  }

  const tDisplaySurface& mesh_;
  bool flat_;
  double scaleX_, scaleY_;
};

// The pieces of `line` from s0 to s1 tank percent along it, one piece per
// cell so the line follows the surface; a piece with an end behind the
// camera is left out.
void AddSurfacePiece(std::vector<tSegment>& out, const tOverlayLine& line, double s0, double s1,
                     double length, const tSurface& surface, const tOverlayView& view,
                     const tMatrix& viewProjection) {
  const int32_t pieces =
      std::max(1, static_cast<int32_t>(std::ceil((s1 - s0) / surface.CellStep())));
  const auto pointAt = [&](double s) {
    const double t = length > 0 ? s / length : 0;
    const tVector2f p{static_cast<float>(line.From.x + (line.To.x - line.From.x) * t),
                      static_cast<float>(line.From.y + (line.To.y - line.From.y) * t)};
    return ToPixel(surface.At(p), view, viewProjection);
  };
  std::optional<tPixel> previous = pointAt(s0);
  for (int32_t i = 1; i <= pieces; ++i) {
    const std::optional<tPixel> next = pointAt(s0 + (s1 - s0) * i / pieces);
    if (previous && next) out.push_back({*previous, *next, line.Color});
    previous = next;
  }
}

void AddLine(std::vector<tSegment>& out, const tOverlayLine& line, const tSurface& surface,
             const tOverlayView& view, const tMatrix& viewProjection) {
  const double length =
      std::hypot(double{line.To.x} - line.From.x, double{line.To.y} - line.From.y);
  if (!line.Dashed) {
    AddSurfacePiece(out, line, 0, length, length, surface, view, viewProjection);
    return;
  }
  for (double s = 0; s < length; s += 2 * DashLength)
    AddSurfacePiece(out, line, s, std::min(s + DashLength, length), length, surface, view,
                    viewProjection);
}

void AddRing(std::vector<tSegment>& out, const tPixel& centre, uint32_t color) {
  const auto around = [&](int32_t k) {
    const double angle = 2 * 3.141592653589793 * k / MarkerSegments;
    return tPixel{centre.X + MarkerRadius * static_cast<float>(std::cos(angle)),
                  centre.Y + MarkerRadius * static_cast<float>(std::sin(angle))};
  };
  for (int32_t k = 0; k < MarkerSegments; ++k) out.push_back({around(k), around(k + 1), color});
}

// ---- Drawing ----

tVertex PixelVertex(float x, float y, uint32_t color, float tu = 0, float tv = 0) {
  tVertex v{};
  MakeVertex(v, color, x, y, 0.0f, tu, tv);
  return v;
}

// Every segment's halo (its copies one pixel left, right, up and down, in
// the halo colour), then every segment itself: one line list, drawn in order.
void DrawSegments(const tPassContext& pass, const std::vector<tSegment>& segments) {
  if (segments.empty()) return;
  std::vector<tVertex> vertices;
  vertices.reserve(segments.size() * 10);
  constexpr float Offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& [dx, dy] : Offsets)
    for (const tSegment& s : segments) {
      vertices.push_back(PixelVertex(s.A.X + dx, s.A.Y + dy, OverlayHaloColor));
      vertices.push_back(PixelVertex(s.B.X + dx, s.B.Y + dy, OverlayHaloColor));
    }
  for (const tSegment& s : segments) {
    vertices.push_back(PixelVertex(s.A.X, s.A.Y, s.Color));
    vertices.push_back(PixelVertex(s.B.X, s.B.Y, s.Color));
  }
  const auto count = static_cast<uint32_t>(vertices.size());
  if (!pass.Mesh.Upload(pass.Device, vertices.data(), count)) return;
  pass.Device.DrawPrimitive(tPrimitiveType::LineList, 0, count / 2);
}

// A text to draw: its painted texels, its top left pixel and its tint.
struct tPlacedText {
  tTextImage Image;
  float Left, Top;
  uint32_t Color;
};

// The texture of the `slot`-th text of the frame holding `image`: the one of
// that slot kept from the last frame while it has the image's size, uploaded
// only when its texels differ from the image's; nullptr when the device
// cannot make it.
tTexture3D* TextTexture(tDevice3D& device, tTextTextures& kept, size_t slot,
                        const tTextImage& image) {
  if (kept.Textures.size() <= slot) {
    kept.Textures.resize(slot + 1);
    kept.Texels.resize(slot + 1);
  }
  std::unique_ptr<tTexture3D>& texture = kept.Textures[slot];
  std::vector<uint16_t>& texels = kept.Texels[slot];
  if (texture && texture->Width() == image.Width && texture->Height() == image.Height &&
      texels == image.Texels)
    return texture.get();
  if (!texture || texture->Width() != image.Width || texture->Height() != image.Height) {
    texels.clear();
    texture = device.CreateTexture(image.Width, image.Height, 1, 0, FormatA4R4G4B4, PoolManaged);
    if (!texture) return nullptr;
  }
  uint32_t pitch = 0;
  uint16_t* out = texture->LockRect(pitch);
  if (out == nullptr) {
    texture.reset();
    return nullptr;
  }
  for (uint32_t row = 0; row < image.Height; ++row)
    std::copy_n(&image.Texels[size_t{row} * image.Width], image.Width,
                reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(out) + row * pitch));
  texture->UnlockRect();
  texels = image.Texels;
  return texture.get();
}

// Each text as a quad of its own texture, texel for pixel: the quad's
// corners lie on whole pixels, so every pixel centre samples one texel's
// centre. Textures of slots this frame did not use go.
void DrawTexts(const tPassContext& pass, const std::vector<tPlacedText>& texts,
               tTextTextures& kept) {
  tDevice3D& device = pass.Device;
  device.SetTextureStageState(0, tTextureStageState::ColorOp, TopModulate);
  device.SetTextureStageState(0, tTextureStageState::AlphaOp, TopSelectArg1);
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaTexture);
  device.SetSamplerState(0, tSamplerState::MagFilter, TexfPoint);
  device.SetSamplerState(0, tSamplerState::MinFilter, TexfPoint);
  size_t slot = 0;
  for (const tPlacedText& text : texts) {
    if (text.Image.Empty()) continue;
    tTexture3D* texture = TextTexture(device, kept, slot++, text.Image);
    if (!texture) continue;
    const float left = std::round(text.Left), top = std::round(text.Top);
    const float right = left + static_cast<float>(text.Image.Width);
    const float bottom = top + static_cast<float>(text.Image.Height);
    const tVertex quad[4] = {
        PixelVertex(left, top, text.Color, 0, 0), PixelVertex(right, top, text.Color, 1, 0),
        PixelVertex(left, bottom, text.Color, 0, 1), PixelVertex(right, bottom, text.Color, 1, 1)};
    if (!pass.Mesh.Upload(device, quad, 4)) continue;
    device.SetTexture(0, texture);
    device.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
    device.SetTexture(0, nullptr);
  }
  kept.Textures.resize(std::min(kept.Textures.size(), slot));
  kept.Texels.resize(kept.Textures.size());
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaDiffuse);
}

// Text beside a point: its left edge LabelGap (or `gap`) to the right,
// centred on the point in height.
tPlacedText Beside(tTextImage image, const tPixel& at, float gap, uint32_t color) {
  const float top = at.Y - static_cast<float>(image.Height) / 2;
  return {std::move(image), at.X + gap, top, color};
}

// The lines of a corner text, stacked from the top, each aligned to the
// corner's side, the block CornerMargin from both edges.
void PlaceCornerText(std::vector<tPlacedText>& out, const tOverlayCornerText& corner,
                     tTextPainter& painter, const tOverlayView& view) {
  std::vector<tTextImage> lines;
  float blockHeight = 0;
  for (const tString& line : corner.Lines) {
    lines.push_back(painter.Paint(line));
    blockHeight += static_cast<float>(lines.back().Height);
  }
  const bool right =
      corner.Corner == tOverlayCorner::TopRight || corner.Corner == tOverlayCorner::BottomRight;
  const bool bottom =
      corner.Corner == tOverlayCorner::BottomLeft || corner.Corner == tOverlayCorner::BottomRight;
  float top = bottom ? static_cast<float>(view.Height) - CornerMargin - blockHeight : CornerMargin;
  for (tTextImage& image : lines) {
    const float height = static_cast<float>(image.Height);
    const float left =
        right ? static_cast<float>(view.Width) - CornerMargin - static_cast<float>(image.Width)
              : CornerMargin;
    out.push_back({std::move(image), left, top, corner.Color});
    top += height;
  }
}

}  // namespace

void DrawOverlayPass(const tPassContext& pass, const tOverlay& overlay, tTextPainter* painter,
                     const tOverlayView& view, tTextTextures& textures) {
  if (overlay.Empty() || view.Width <= 0 || view.Height <= 0) return;
  const tMatrix viewProjection = MatrixMultiply(view.View, view.Projection);
  const tSurface surface(*pass.Data.RippleTank, pass.Surface, pass.Flat);

  std::vector<tSegment> segments;
  for (const tOverlayLine& line : overlay.Lines)
    AddLine(segments, line, surface, view, viewProjection);
  std::vector<tPlacedText> texts;
  for (const tOverlayMarker& marker : overlay.Markers) {
    const std::optional<tPixel> at = ToPixel(surface.At(marker.At), view, viewProjection);
    if (!at) continue;
    AddRing(segments, *at, marker.Color);
    if (painter)
      texts.push_back(Beside(painter->Paint(marker.Text), *at, MarkerRadius + 3, marker.Color));
  }
  if (painter) {
    for (const tOverlayLabel& label : overlay.Labels)
      if (const auto at = ToPixel(surface.At(label.At), view, viewProjection))
        texts.push_back(Beside(painter->Paint(label.Text), *at, LabelGap, label.Color));
    for (const tOverlayCornerText& corner : overlay.CornerTexts)
      PlaceCornerText(texts, corner, *painter, view);
  }

  tDevice3D& device = pass.Device;
  device.SetRenderState(tRenderState::ZEnable, False3D);
  device.SetRenderState(tRenderState::Lighting, False3D);
  device.SetRenderState(tRenderState::CullMode, CullNone);
  device.SetRenderState(tRenderState::FillMode, FillSolid);
  device.SetTransform(tTransformType::World, PixelMatrix(view.Width, view.Height));
  device.SetTransform(tTransformType::View, MatrixIdentity());
  device.SetTransform(tTransformType::Projection, MatrixIdentity());
  device.SetTexture(0, nullptr);
  device.SetTextureStageState(0, tTextureStageState::AlphaOp, TopSelectArg1);
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaDiffuse);
  DrawSegments(pass, segments);
  DrawTexts(pass, texts, textures);

  // The next frame's first passes draw with the world left as the others leave it.
  device.SetTransform(tTransformType::World, MatrixTranslation(0.0f, 0.0f, 0.0f));
  device.SetTransform(tTransformType::View, view.View);
  device.SetTransform(tTransformType::Projection, view.Projection);
  device.SetRenderState(tRenderState::ZEnable, True3D);
}
