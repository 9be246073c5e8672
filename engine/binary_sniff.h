#pragma once

#include <cstddef>
#include <string>

namespace drusk {

// Whether the first block of a file shows it is no text at all (an image,
// an archive, a program): a control byte that no text file holds, or zero
// bytes other than those of UTF-16 saved without its mark, where they all
// stand on one side of the character pairs. A byte-order mark says text.
bool LooksBinary(const unsigned char* bytes, std::size_t size);

// LooksBinary of the first 4 KiB of the file at `path` when it is a file on
// disk; false for a pipe, which is not looked at ahead, since what is read
// of it is gone, and for a file that does not open.
bool FileLooksBinary(const std::string& path);

}  // namespace drusk
