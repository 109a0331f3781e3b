#pragma once

namespace engine {

/// Low draws projectors' blobs and plain water. High adds real shadows, glinting water and smooth edges.
enum class QualityLevel { Low = 0, High = 2 };

namespace Quality {

QualityLevel Level();
void SetLevel(QualityLevel level);

} // namespace Quality
} // namespace engine
