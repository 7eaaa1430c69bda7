#include "tests/algebra/accepted_product.h"

#include <gtest/gtest.h>

#include <optional>

#include "algebra/result_capture.h"

TProduct AcceptedProduct(const std::string& text)
{
    ResultCapture capture(text);
    std::optional<TProduct> product = RunAnalysis(capture);
    if (!product) {
        ADD_FAILURE() << "refused: " << text << ": " << capture.Status;
        capture.Input.clear();
        product = RunAnalysis(capture);
    }
    return *product;
}
