// The pictures built into Florivane2, found by their file name in data/pictures/ (for example
// "nav_next.png"). They are decoded from memory with the runtime's images.
#pragma once

struct EmbeddedFile {
    const char* name;
    const unsigned char* bytes;
    unsigned long size;
};

// The picture named `name`, or nullptr when the program carries none of that name.
const EmbeddedFile* FindEmbeddedFile(const char* name);
