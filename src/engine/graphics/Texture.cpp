/*
 * Holds a picture whose pixels come from a bitmap or, when first needed, from a file. Loading
 * reads just the size; with a display attached, a worker also decodes the file and makes its
 * smaller levels. `TakeLevelsMadeAhead` hands those over, while `Pixels` and `CopyRows` decode the
 * file themselves when its pixels are not in memory. Changes are noted as one range of rows.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/ContentFolder.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/tasks/WorkerPool.h"

namespace Engine {
namespace {

Bitmap Decode(const std::filesystem::path& file, ImageSize size) {
    try {
        // A file that cannot be read counts as empty, which `DecodeImage` rejects. The error then
        // leaves here as a `ContentError` that names the file.
        Bitmap pixels = DecodeImage(ReadFile(file).value_or(""));
        // The size was read from the header earlier, and the texture has been reporting it since,
        // so other pixels must not slip in under it.
        if (pixels.width != size.width || pixels.height != size.height)
            throw ImageError("The image has changed its size");
        return pixels;
    } catch (const ImageError& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// Counts the full size as well as the halved ones.
constexpr int kDetailLevels = 4;

}  // namespace

int Texture::DetailLevels(Bitmap::Format format) {
    return format == Bitmap::Format::Alpha ? 1 : kDetailLevels;
}

std::unique_ptr<Texture> Texture::Load(std::string_view path) {
    const auto file = ContentFolder::Get().FindBuilt("textures", path, ".png");
    if (!file) return nullptr;
    const std::optional<ImageSize> size = ReadImageSize(*file);
    if (!size) throw ContentError(file->string() + ": the file is no image");
    std::unique_ptr<Texture> texture(new Texture(*file, size->width, size->height));
    if (Display::Attached()) texture->DecodeAhead();
    return texture;
}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

// Sets the size but no bytes, so the texture can be measured before it is decoded.
Texture::Texture(std::filesystem::path file, int width, int height)
    : m_File(std::move(file)), m_Pixels{width, height} {}

const Bitmap& Texture::Pixels() const {
    if (!IsInMemory()) {
        m_Pixels = ReadFromFile();
        // The device is given these from now on, and the worker's levels would only take up memory.
        m_LevelsAhead = {};
    }
    return m_Pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    pixels.RequireWhole();
    m_Pixels = std::move(pixels);
    m_Changed = {0, Height()};
}

void Texture::SetPixels(int x, int y, const Bitmap& part) {
    if (part.width == 0 || part.height == 0) return;
    part.RequireWhole();
    if (part.format != Format()) throw std::invalid_argument("The pixels do not have the texture's format");
    // Subtracting from the texture's size, instead of adding to `x` and `y`, keeps a huge position
    // from overflowing.
    if (x < 0 || y < 0 || x > Width() - part.width || y > Height() - part.height) {
        throw std::out_of_range("The pixels do not fit into the texture");
    }

    // `Pixels` reads the file if need be, so there are bytes to write into below. With 4 bytes a
    // pixel and a width of 10, a part at (2, 3) starts at byte 3 * 40 + 2 * 4 = 128.
    const size_t rowSize = Pixels().RowSize();
    const size_t indent = static_cast<size_t>(x) * part.PixelSize();
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(&part.bytes[row * part.RowSize()], part.RowSize(), &m_Pixels.bytes[(y + row) * rowSize + indent]);
    }
    const bool hadChanged = m_Changed.first < m_Changed.end;
    // One range covers all changes, along with the rows between them: rows 2 to 5 and then 8 to 10
    // give 2 to 10. The end is exclusive.
    m_Changed = {hadChanged ? std::min(m_Changed.first, y) : y, std::max(m_Changed.end, y + part.height)};
}

void Texture::DecodeAhead() {
    const auto task =
        std::make_shared<std::packaged_task<Levels()>>([file = m_File, size = ImageSize{Width(), Height()}] {
            Levels levels{Decode(file, size)};
            // Done before halving, so that the colours of transparent pixels do not bleed into the
            // smaller levels.
            levels.front().PremultiplyAlpha();
            for (int level = 1; level < DetailLevels(levels.front().format); ++level) {
                levels.push_back(levels.back().Halved());
            }
            return levels;
        });
    m_LevelsAhead = task->get_future();
    WorkerPool::Get().Queue([task](const std::stop_token& /*stop*/) { (*task)(); });
}

Bitmap Texture::ReadFromFile() const {
    return Decode(m_File, {Width(), Height()});
}

std::optional<Texture::Levels> Texture::TakeLevelsMadeAhead(Rows rows) const {
    const bool isWhole = rows.first == 0 && rows.end == Height();
    if (IsInMemory() || !isWhole || !m_LevelsAhead.valid()) return std::nullopt;
    // Waits for the worker if it is not done. The future is spent by this, so the levels can be
    // taken only once.
    return m_LevelsAhead.get();
}

Bitmap Texture::CopyRows(Rows rows) const {
    // A copy of the whole is decoded straight from the file and not kept. A part goes through
    // `Pixels`, which keeps everything in memory for the next call.
    if (!IsInMemory() && rows.end - rows.first == Height()) return ReadFromFile();
    const uint8_t* bytes = Pixels().bytes.data();
    const size_t rowSize = m_Pixels.RowSize();
    return {Width(), rows.end - rows.first, Format(), {bytes + rows.first * rowSize, bytes + rows.end * rowSize}};
}

}  // namespace Engine
