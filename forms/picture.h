#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace forms {

// A picture object: boxes that show the same object share its handle; no picture is handle 0.
class Picture
{
public:
    Picture() = default;
    // A built-in bitmap (:/pictures/NAME.bmp) or a drawing registered under that name.
    static Picture builtIn(const QString &name);
    static Picture fromImage(const QImage &image);
    // A drawing made by code at its own size, drawn once when first shown.
    static void registerDrawing(const QString &name, std::function<QImage()> draw);

    qint32 handle() const { return m_data ? m_data->handle : 0; }
    bool isNull() const { return !m_data; }
    QImage image() const { return m_data ? m_data->image : QImage(); }

private:
    struct Data
    {
        qint32 handle;
        QImage image;
    };
    std::shared_ptr<const Data> m_data;
};

// A picture shown at its own size, drawn smaller with its page: the image at that size in
// device pixels, for a screen of that pixel ratio.
QImage drawnSmaller(const QImage &image, QSize device, qreal ratio);

} // namespace forms
