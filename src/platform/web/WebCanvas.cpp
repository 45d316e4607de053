#include "platform/web/WebCanvas.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <iostream>

namespace veltrisa::web {

namespace {

// The game's vertices go to the GPU as they are: two floats of position,
// two of texel, four bytes of colour.
static_assert(sizeof(Vertex) == 20, "a vertex is 20 bytes on the GPU");
static_assert(offsetof(Vertex, u) == 8 && offsetof(Vertex, colour) == 16, "vertex fields where the GPU reads them");

constexpr GLuint PositionAttribute = 0;
constexpr GLuint TexelAttribute = 1;
constexpr GLuint ColourAttribute = 2;

// Game pixels to clip space (y down, as the game counts) by half the
// picture's size, and texels to texture coordinates by the texture's own
// size, so that a texel's centre is sampled at a pixel's centre.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 colour;
uniform vec2 textureSize;
uniform vec2 halfView;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texel / textureSize;
    tint = colour;
    gl_Position = vec4(position.x / halfView.x - 1.0, 1.0 - position.y / halfView.y, 0.0, 1.0);
}
)";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 colour;
void main() {
    colour = texture(picture, uv) * tint;
}
)";

GLuint compileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// What the browser said of a shader it refused, for the one-line message.
void reportRefusedShader(GLuint shader) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::cerr << "veltrisa: WebGL refused a shader: " << log << '\n';
    }
}

float channel(std::uint8_t value) { return static_cast<float>(value) / 255.0F; }

// The page shows the canvas from its first frame on, drawn in the same
// animation frame as this call: the browser shows the page's change and the
// frame together.
EM_JS(void, tellPageFirstFrame, (), {
    if (Module["veltrisaFirstFrame"]) Module["veltrisaFirstFrame"]();
});

// The largest texture every WebGL 2 context takes; a context may offer more.
constexpr GLint LeastLargestTexture = 2048;

}  // namespace

// The browser compiles and links in its GPU process while the page goes on;
// only asking how it went waits for it. So the program is asked for as soon
// as there is a context, and its answer read only when the first picture is
// to be drawn: the pictures are decoded meanwhile.
void WebCanvas::startProgram() {
    if (program_ != 0 || lost_) {
        return;
    }
    vertexShader_ = compileShader(GL_VERTEX_SHADER, VertexShader);
    fragmentShader_ = compileShader(GL_FRAGMENT_SHADER, FragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vertexShader_);
    glAttachShader(program_, fragmentShader_);
    glLinkProgram(program_);
    glFlush();
}

bool WebCanvas::finishProgram() {
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        reportRefusedShader(vertexShader_);
        reportRefusedShader(fragmentShader_);
        std::cerr << "veltrisa: WebGL refused to link the game's shaders\n";
        glDeleteProgram(program_);
        program_ = 0;
    }
    glDeleteShader(vertexShader_);
    glDeleteShader(fragmentShader_);
    vertexShader_ = fragmentShader_ = 0;
    return program_ != 0;
}

bool WebCanvas::start(unsigned width, unsigned height) {
    width_ = width;
    height_ = height;
    started_ = true;
    return lost_ || makeGlObjects();
}

void WebCanvas::contextLost() {
    // Every GL name died with the context; the pictures stay.
    lost_ = true;
    ready_ = false;
    program_ = vertexArray_ = buffer_ = 0;
    vertexShader_ = fragmentShader_ = 0;
    for (Texture& texture : textures_) {
        texture.name = 0;
    }
}

bool WebCanvas::contextRestored() {
    lost_ = false;
    if (!started_) {
        startProgram();
        return true;
    }
    return makeGlObjects();
}

bool WebCanvas::makeGlObjects() {
    startProgram();
    if (!finishProgram()) {
        return false;
    }
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    textureSize_ = glGetUniformLocation(program_, "textureSize");
    glUniform2f(glGetUniformLocation(program_, "halfView"), static_cast<float>(width_) / 2.0F,
                static_cast<float>(height_) / 2.0F);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ChunkVertices * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(PositionAttribute);
    glEnableVertexAttribArray(TexelAttribute);
    glEnableVertexAttribArray(ColourAttribute);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(TexelAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(
        ColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
        reinterpret_cast<const void*>(offsetof(Vertex, colour)));  // NOLINT(performance-no-int-to-ptr)

    // The desktop's blending: colour by the source's alpha, and the
    // picture's own alpha piled up as src + dst * (1 - src).
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_));
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    for (Texture& texture : textures_) {
        upload(texture);
    }
    ready_ = true;
    return true;
}

void WebCanvas::upload(Texture& texture) const {
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const RgbaImage& picture = texture.picture;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(picture.width), static_cast<GLsizei>(picture.height),
                 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

TextureId WebCanvas::addTexture(const RgbaImage& picture) {
    if (picture.empty()) {
        return TextureId{};
    }
    // Without a context yet (lost at the start) only what every context
    // takes is taken.
    const GLint largest = ready_ ? largestTexture_ : LeastLargestTexture;
    if (picture.width > static_cast<unsigned>(largest) || picture.height > static_cast<unsigned>(largest)) {
        return TextureId{};
    }
    textures_.push_back(Texture{picture, 0});
    if (ready_) {
        upload(textures_.back());
    }
    return TextureId{static_cast<std::int32_t>(textures_.size() - 1)};
}

void WebCanvas::clear(Rgba colour) {
    if (!ready_) {
        return;
    }
    glClearColor(channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a));
    glClear(GL_COLOR_BUFFER_BIT);
    if (!drawnOnce_) {
        drawnOnce_ = true;
        tellPageFirstFrame();
    }
}

void WebCanvas::drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) {
    if (!ready_ || !texture.valid() || static_cast<std::size_t>(texture.index) >= textures_.size()) {
        return;
    }
    const Texture& shown = textures_[static_cast<std::size_t>(texture.index)];
    glBindTexture(GL_TEXTURE_2D, shown.name);
    glUniform2f(textureSize_, static_cast<float>(shown.picture.width), static_cast<float>(shown.picture.height));
    // Whole triangles only; a stray vertex or two at the end draws nothing.
    count -= count % 3;
    for (std::size_t done = 0; done < count; done += ChunkVertices) {
        const std::size_t size = std::min(ChunkVertices, count - done);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size * sizeof(Vertex)), vertices + done);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(size));
    }
}

}  // namespace veltrisa::web
