#include "platform/render/material.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/system/debug_log.h"

namespace zk::platform {

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (property == "_AltTex") {
        altTexture = std::move(texture);
    } else if (property == "_SeeTex") {
        mask = std::move(texture);
    } else {
        DebugLog::Failure("a material has no texture \"" + std::string(property) + "\"");
        return;
    }
    ++version;
    Engine::MarkChanged();
}

void Material::SetMaskRegion(RectF regionPixels) {
    maskRegion = regionPixels;
    ++version;
    Engine::MarkChanged();
}

RectF Material::MaskRegion() const {
    if (!maskRegion.Empty() || !mask) return maskRegion;
    return {0, 0, static_cast<float>(mask->Width()), static_cast<float>(mask->Height())};
}

bool MaskOpen(Color32 p) { return p.a >= 128 && (p.r + p.g + p.b) < 3 * 128; }

std::shared_ptr<Texture> Compose(const Texture& source, RectF region, const Material* material) {
    const int w = std::max(1, static_cast<int>(std::lround(region.width)));
    const int h = std::max(1, static_cast<int>(std::lround(region.height)));
    const int rx = static_cast<int>(std::lround(region.x)), ry = static_cast<int>(std::lround(region.y));
    auto out = Texture::Create(w, h);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    const auto& src = source.Data();
    auto sourceAt = [&](int col, int row) -> const std::uint8_t* { // top-first rows
        const int sx = std::clamp(rx + col, 0, source.Width() - 1);
        const int sy = std::clamp(ry + row, 0, source.Height() - 1);
        return &src[(static_cast<std::size_t>(sy) * source.Width() + sx) * 4];
    };
    const bool reveal = material && material->GetKind() == Material::Kind::RevealByMask &&
                        material->AltTexture() && material->Mask();
    const bool grey = material && material->GetKind() == Material::Kind::Greyscale;
    const RectF maskRegion = reveal ? material->MaskRegion() : RectF{};
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const std::uint8_t* p = sourceAt(col, row);
            std::uint8_t* q = &rgba[(static_cast<std::size_t>(row) * w + col) * 4];
            std::copy_n(p, 4, q);
            if (reveal) {
                const float u = (col + 0.5f) / w, v = (row + 0.5f) / h; // v from the top
                const int mx = static_cast<int>(std::floor(maskRegion.x + u * maskRegion.width));
                const int my = static_cast<int>(std::floor(maskRegion.y + (1 - v) * maskRegion.height));
                if (MaskOpen(material->Mask()->GetPixel(mx, my))) {
                    const Texture& alt = *material->AltTexture();
                    const int ax = std::clamp(static_cast<int>(u * alt.Width()), 0, alt.Width() - 1);
                    const int ay = std::clamp(static_cast<int>(v * alt.Height()), 0, alt.Height() - 1);
                    std::copy_n(&alt.Data()[(static_cast<std::size_t>(ay) * alt.Width() + ax) * 4], 4, q);
                }
            } else if (grey) {
                const auto l =
                    static_cast<std::uint8_t>(std::lround(0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]));
                q[0] = q[1] = q[2] = l;
            }
        }
    }
    return Texture::FromRgba(w, h, std::move(rgba));
}

} // namespace zk::platform
