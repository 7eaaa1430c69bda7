/*
 * Runs the analysis on a capture of the text; after a refusal the same capture is emptied and
 * analysed again, so the return has a product.
 */
#include "tests/algebra/accepted_product.h"

#include <gtest/gtest.h>

#include <optional>

#include "algebra/result_capture.h"

using namespace analysis;

using namespace algebra;

Product AcceptedProduct(const std::string& text)
{
    ResultCapture capture(text);
    std::optional<Product> product = RunAnalysis(capture);
    if (!product) {
        ADD_FAILURE() << "refused: " << text << ": " << capture.Status;
        capture.Input.clear();
        product = RunAnalysis(capture);
    }
    return *product;
}
