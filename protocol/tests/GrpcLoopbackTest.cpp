// The generated service bases served in process on 127.0.0.1 and called through the generated stubs.
// Plaintext is used here only because the test exercises the generated code, not the transport.

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "analytics/analytics.grpc.pb.h"
#include "gameconfig/config/v6/services/config.grpc.pb.h"
#include "gameconfig/crosspromo/v1/services/promo.grpc.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.grpc.pb.h"
#include "gameconfig/postinit/v1/services/postinit.grpc.pb.h"
#include "gameconfig/stepback/v2/services/config_service.grpc.pb.h"
#include "orvane/v1/services/app.grpc.pb.h"
#include "orvane/v1/services/cloudbuild.grpc.pb.h"
#include "protocol/RpcStatusText.h"

namespace {

namespace postinit = gameconfig::v1::postinit::services;
namespace registry = nubo::io::orvane::proto::v1::services;

// Serves the post-install report and leaves the conversion value to the base.
class PostInitOnly final : public postinit::PostInitService::Service {
public:
    grpc::Status PostInit(grpc::ServerContext*, const postinit::PostInitRequest*,
                          postinit::Nothing*) override {
        return grpc::Status::OK;
    }
};

using Call = std::function<grpc::Status(grpc::ClientContext*)>;

template <class Stub, class Request, class Response>
Call Unary(std::shared_ptr<Stub> stub,
           grpc::Status (Stub::*rpc)(grpc::ClientContext*, const Request&, Response*)) {
    return [stub, rpc](grpc::ClientContext* context) {
        Request request;
        Response response;
        return ((*stub).*rpc)(context, request, &response);
    };
}

template <class Service>
std::shared_ptr<typename Service::Stub> StubOf(const std::shared_ptr<grpc::Channel>& channel) {
    return Service::NewStub(channel);
}

class GrpcLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        grpc::ServerBuilder builder;
        builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
        for (grpc::Service* service : std::initializer_list<grpc::Service*>{
                 &config_, &postInit_, &gdpr_, &crossPromo_, &stepback_, &apps_, &cloudbuild_, &tracker_}) {
            builder.RegisterService(service);
        }
        server_ = builder.BuildAndStart();
        ASSERT_NE(server_, nullptr);
        ASSERT_GT(port_, 0);

        grpc::ChannelArguments arguments;
        arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);  // loopback only, whatever the environment says
        channel_ = grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(port_),
                                             grpc::InsecureChannelCredentials(), arguments);
    }

    void TearDown() override {
        if (server_) {
            server_->Shutdown(Deadline());
        }
    }

    static std::chrono::system_clock::time_point Deadline() {
        return std::chrono::system_clock::now() + std::chrono::seconds(5);
    }

    static grpc::Status Invoke(const Call& call) {
        grpc::ClientContext context;
        context.set_deadline(Deadline());
        return call(&context);
    }

    gameconfig::v6::config::services::ConfigService::Service config_;
    PostInitOnly postInit_;
    gameconfig::v1::gdpr::services::GDPRService::Service gdpr_;
    gameconfig::v1::crosspromo::services::CrossPromoService::Service crossPromo_;
    gameconfig::v2::stepback::services::StepbackConfigService::Service stepback_;
    registry::AppService::Service apps_;
    registry::CloudbuildService::Service cloudbuild_;
    analyticspb::Tracker::Service tracker_;
    int port_ = 0;
    std::unique_ptr<grpc::Server> server_;
    std::shared_ptr<grpc::Channel> channel_;
};

TEST_F(GrpcLoopbackTest, EveryUnservedRpcAnswersUnimplementedWithEmptyDetail) {
    using gameconfig::v1::crosspromo::services::CrossPromoService;
    using gameconfig::v1::gdpr::services::GDPRService;
    using gameconfig::v2::stepback::services::StepbackConfigService;
    using gameconfig::v6::config::services::ConfigService;
    const auto config = StubOf<ConfigService>(channel_);
    const auto postInit = StubOf<postinit::PostInitService>(channel_);
    const auto gdpr = StubOf<GDPRService>(channel_);
    const auto crossPromo = StubOf<CrossPromoService>(channel_);
    const auto stepback = StubOf<StepbackConfigService>(channel_);
    const auto apps = StubOf<registry::AppService>(channel_);
    const auto cloudbuild = StubOf<registry::CloudbuildService>(channel_);
    const auto tracker = StubOf<analyticspb::Tracker>(channel_);

    const std::pair<const char*, Call> calls[] = {
        {"ConfigService/Get", Unary(config, &ConfigService::Stub::Get)},
        {"PostInitService/GetConversionValue",
         Unary(postInit, &postinit::PostInitService::Stub::GetConversionValue)},
        {"GDPRService/GiveConsent", Unary(gdpr, &GDPRService::Stub::GiveConsent)},
        {"CrossPromoService/GetAd", Unary(crossPromo, &CrossPromoService::Stub::GetAd)},
        {"StepbackConfigService/GetStepbackConfig",
         Unary(stepback, &StepbackConfigService::Stub::GetStepbackConfig)},
        {"AppService/Get", Unary(apps, &registry::AppService::Stub::Get)},
        {"AppService/GetForGame", Unary(apps, &registry::AppService::Stub::GetForGame)},
        {"AppService/GetAll", Unary(apps, &registry::AppService::Stub::GetAll)},
        {"AppService/Mutate", Unary(apps, &registry::AppService::Stub::Mutate)},
        {"AppService/Create", Unary(apps, &registry::AppService::Stub::Create)},
        {"CloudbuildService/GetAppleAccounts",
         Unary(cloudbuild, &registry::CloudbuildService::Stub::GetAppleAccounts)},
        {"CloudbuildService/GetKeltraVersions",
         Unary(cloudbuild, &registry::CloudbuildService::Stub::GetKeltraVersions)},
        {"CloudbuildService/GetCloudbuildYAML",
         Unary(cloudbuild, &registry::CloudbuildService::Stub::GetCloudbuildYAML)},
        {"Tracker/Track", Unary(tracker, &analyticspb::Tracker::Stub::Track)},
        {"Tracker/TrackAll", Unary(tracker, &analyticspb::Tracker::Stub::TrackAll)},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        const grpc::Status status = Invoke(call);
        EXPECT_EQ(static_cast<int>(status.error_code()), 12);
        EXPECT_EQ(status.error_message(), "");
        EXPECT_EQ(protocol::RpcErrorText(status), R"(Status(StatusCode="Unimplemented", Detail=""))");
    }
}

TEST_F(GrpcLoopbackTest, ServedRpcAnswersOnItsWirePath) {
    const auto stub = StubOf<postinit::PostInitService>(channel_);
    EXPECT_TRUE(Invoke(Unary(stub, &postinit::PostInitService::Stub::PostInit)).ok());

    // The same call by its literal path, and a near miss that no service answers.
    grpc::TemplatedGenericStub<postinit::PostInitRequest, postinit::Nothing> generic(channel_);
    const auto byPath = [&](const std::string& path) {
        grpc::ClientContext context;
        context.set_deadline(Deadline());
        postinit::PostInitRequest request;
        postinit::Nothing answer;
        std::promise<grpc::Status> done;
        generic.UnaryCall(&context, path, grpc::StubOptions(), &request, &answer,
                          [&done](grpc::Status status) { done.set_value(std::move(status)); });
        return done.get_future().get();
    };
    EXPECT_TRUE(byPath("/gameconfig.v1.postinit.services.PostInitService/PostInit").ok());
    EXPECT_EQ(byPath("/gameconfig.v1.postinit.services.PostInitService/Postinit").error_code(),
              grpc::StatusCode::UNIMPLEMENTED);
}

}  // namespace
