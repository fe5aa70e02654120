// The PNG decoder the end-to-end tests read screenshots with, built once for the program.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
