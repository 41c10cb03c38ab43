#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace vortilo {

// vortiloalgorithme, "Modèle, algorithme et simulation": what the simulation
// computes and how, in nine fixed paragraphs.
class ModelWindow : public QWidget {
    Q_OBJECT

public:
    explicit ModelWindow(QWidget* parent);

    static constexpr int kParagraphCount = 9;
    static QString paragraph(int index);  // Label1(index)
    QLabel& paragraphLabel(int index) const { return *labels_[std::size_t(index)]; }

private:
    std::array<QLabel*, kParagraphCount> labels_{};
};

}  // namespace vortilo
