#include "platform/serialize/TextFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/serialize/FormatErrors.h"

namespace engine::serialize {

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) ThrowFormatError(file.string(), "", "a readable file", "none");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) throw InvalidOperationError("cannot write " + file.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw InvalidOperationError("cannot write " + file.string());
    }
}

}  // namespace engine::serialize
