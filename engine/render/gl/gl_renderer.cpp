#include "engine/render/gl/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/gl/gl_passes.h"
#include "engine/render/png_writer.h"

namespace legion {

struct GlRenderer::Impl {
    FontAtlas* fonts = nullptr;
    GlRendererSettings settings;
    GlScenePass scene;
    GlUiPass ui;
    RenderStats stats;

    // The frame: drawn into `msaaFbo` when multisampling, resolved into `frameFbo`,
    // which screenshots and Present read.
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
    int width = 0, height = 0;
    int samples = 0;
    int maxSize = 4096;  // the driver's largest renderbuffer side
    bool targetsComplete = false;
    bool hasFrame = false;

    ~Impl() { DestroyTargets(); }

    void DestroyTargets() {
        GLuint fbos[] = {frameFbo, msaaFbo};
        GLuint rbs[] = {frameColor, frameDepth, msaaColor, msaaDepth};
        for (GLuint f : fbos)
            if (f)
                glDeleteFramebuffers(1, &f);
        for (GLuint r : rbs)
            if (r)
                glDeleteRenderbuffers(1, &r);
        frameFbo = frameColor = frameDepth = msaaFbo = msaaColor = msaaDepth = 0;
    }

    static void MakeTarget(GLuint& fbo, GLuint& color, GLuint& depth, int w, int h, int samples) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

    void EnsureTargets(int w, int h) {
        if (w == width && h == height && frameFbo)
            return;
        DestroyTargets();
        width = w;
        height = h;
        MakeTarget(frameFbo, frameColor, frameDepth, w, h, 0);
        targetsComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        samples = 0;
        if (settings.msaaSamples > 0 && targetsComplete) {
            GLint maxSamples = 0;
            glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
            samples = std::min(settings.msaaSamples, static_cast<int>(maxSamples));
            if (samples > 0) {
                MakeTarget(msaaFbo, msaaColor, msaaDepth, w, h, samples);
                // Without the multisampled target the frame is still drawn, just not smoothed.
                if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                    samples = 0;
            }
        }
        hasFrame = false;
    }
};

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(FontAtlas* fonts, std::string& error,
                                               const GlRendererSettings& settings) {
    if (epoxy_gl_version() < 33 || epoxy_is_desktop_gl() == 0) {
        error = "OpenGL renderer: needs a current desktop OpenGL 3.3 core context (found version " +
                std::to_string(epoxy_gl_version()) + ")";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->fonts = fonts;
    impl->settings = settings;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (maxSize > 0)
        impl->maxSize = maxSize;
    if (std::string e = impl->scene.Init(); !e.empty()) {
        error = "OpenGL renderer: " + e;
        return nullptr;
    }
    if (std::string e = impl->ui.Init(); !e.empty()) {
        error = "OpenGL renderer: " + e;
        return nullptr;
    }
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "OpenGL renderer: GL error " + std::to_string(e) + " while creating resources";
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

void GlRenderer::Render(const DrawList& list, const Camera& camera) {
    Impl& d = *impl_;
    // A frame larger than the driver allows is drawn at the largest size it does allow (the
    // camera's aspect is kept by its own projection, so the picture is only coarser).
    int w = std::clamp(camera.pixelWidth, 1, d.maxSize);
    int h = std::clamp(camera.pixelHeight, 1, d.maxSize);
    d.EnsureTargets(w, h);
    d.stats = {};
    if (!d.targetsComplete)
        return;

    glBindFramebuffer(GL_FRAMEBUFFER, d.samples > 0 ? d.msaaFbo : d.frameFbo);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    Color clear = list.environment.skyHorizon;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    d.scene.Draw(list, camera, d.stats);
    if (d.samples > 0) {
        // The UI is drawn after the resolve: its edges are anti-aliased by its shader already.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.frameFbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, d.frameFbo);
    }
    d.ui.Draw(list, d.fonts, w, h, d.stats);
    d.hasFrame = true;
}

void GlRenderer::Present(int drawableWidth, int drawableHeight) {
    Impl& d = *impl_;
    if (!d.hasFrame || drawableWidth <= 0 || drawableHeight <= 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frameFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    bool same = drawableWidth == d.width && drawableHeight == d.height;
    glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, drawableWidth, drawableHeight,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Finish() {
    glFinish();
}

bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    Impl& d = *impl_;
    if (!d.hasFrame)
        return false;
    width = d.width;
    height = d.height;
    auto rowBytes = static_cast<std::size_t>(width) * 4;
    rgba.resize(rowBytes * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL returns the bottom row first; images are stored top row first.
    std::vector<std::uint8_t> row(rowBytes);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        std::uint8_t* b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;  // the frame is opaque
    return true;
}

std::string GlRenderer::SaveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h))
        return "screenshot '" + path + "': no frame has been rendered yet";
    return WritePng(path, w, h, rgba.data());
}

const RenderStats& GlRenderer::Stats() const {
    return impl_->stats;
}

std::string GlRenderer::DriverDescription() const {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION);
}

}  // namespace legion
