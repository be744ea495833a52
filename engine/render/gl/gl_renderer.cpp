#include "engine/render/gl/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/gl/gl_passes.h"
#include "engine/render/gl/gl_picture_cache.h"
#include "engine/render/png_writer.h"

namespace legion {

struct GlRenderer::Impl {
    FontAtlas* fonts = nullptr;
    GlRendererSettings settings;
    GlScenePass scene;
    GlUiPass ui;
    GlPictureCache pictures;  // the interface's model pictures, each rendered once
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
    // The window target: frames of this size go into framebuffer 0 (0 × 0: never).
    int windowWidth = 0, windowHeight = 0;
    bool windowHasDepth = false;
    bool frameInWindow = false;  // the last frame is in framebuffer 0, not in frameFbo
    Camera lastCamera;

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
    d.stats = {};
    d.lastCamera = camera;
    bool intoWindow = d.windowHasDepth && w == d.windowWidth && h == d.windowHeight;
    if (intoWindow) {
        // The window's own buffers; a multisampled frame still needs its own target.
        if (d.settings.msaaSamples > 0)
            d.EnsureTargets(w, h);
        else if (d.width != w || d.height != h)
            d.DestroyTargets();
        d.width = w;
        d.height = h;
    } else {
        d.EnsureTargets(w, h);
        if (!d.targetsComplete)
            return;
    }
    // New model pictures are rendered into their own texture before the frame is bound.
    d.pictures.Prepare(list, d.scene, d.stats);
    const GLuint frame = intoWindow ? 0 : d.frameFbo;
    const bool msaa = d.samples > 0 && d.msaaFbo != 0;

    glBindFramebuffer(GL_FRAMEBUFFER, msaa ? d.msaaFbo : frame);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    // Only depth is cleared: the sky is drawn over every pixel the world leaves at the far plane,
    // so clearing the colour too would write the whole frame once more for nothing.
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);

    d.scene.Draw(list, camera, d.stats);
    // The world's pixels are filled while the interface is laid out and binned (as the scene
    // pass flushes after its crowd).
    glFlush();
    if (msaa) {
        // The UI is drawn after the resolve: its edges are anti-aliased by its shader already.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
    }
    d.ui.Draw(list, d.fonts, &d.pictures, w, h, d.stats);
    d.hasFrame = true;
    d.frameInWindow = intoWindow;
}

void GlRenderer::SetWindowTarget(int drawableWidth, int drawableHeight) {
    Impl& d = *impl_;
    d.windowWidth = std::max(drawableWidth, 0);
    d.windowHeight = std::max(drawableHeight, 0);
    d.windowHasDepth = false;
    if (d.windowWidth > 0 && d.windowHeight > 0) {
        GLint bits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
        // An error here (no default framebuffer) leaves bits at 0: the own frame is used.
        while (glGetError() != GL_NO_ERROR) {
        }
        d.windowHasDepth = bits >= 16;
    }
}

bool GlRenderer::FrameIsInWindow() const {
    return impl_->hasFrame && impl_->frameInWindow;
}

void GlRenderer::RenderIntoOwnFrame(const DrawList& list) {
    Impl& d = *impl_;
    if (!d.hasFrame)
        return;
    int w = d.windowWidth, h = d.windowHeight;
    d.windowWidth = d.windowHeight = 0;
    Camera camera = d.lastCamera;
    Render(list, camera);
    d.windowWidth = w;
    d.windowHeight = h;
}

void GlRenderer::Present(int drawableWidth, int drawableHeight) {
    Impl& d = *impl_;
    if (!d.hasFrame || d.frameInWindow || drawableWidth <= 0 || drawableHeight <= 0)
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
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frameInWindow ? 0 : d.frameFbo);
    if (d.frameInWindow)
        glReadBuffer(GL_BACK);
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
