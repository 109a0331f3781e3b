#pragma once

#include "engine/graphics/material.h"
#include "foundations/prelude.h"

namespace larkwing::inline DevTools {

/// Downloads a picture once and puts it on a material, logging each event of the request.
class WWWTest final : public Component {
public:
    MaterialPtr Mat;
    std::string Address;

private:
    void Start() override;
};

} // namespace larkwing::inline DevTools
