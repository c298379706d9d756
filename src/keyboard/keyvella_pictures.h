// The pictures built into Keyvella, found by their file name in src/keyboard/pictures/ (for
// example "tray_icon.png"). They are decoded from memory with the runtime's images.
#pragma once

struct EmbeddedFile {
    const char* name;
    const unsigned char* bytes;
    unsigned long size;
};

// The picture named `name`, or nullptr when the program carries none of that name.
const EmbeddedFile* FindEmbeddedFile(const char* name);
